/*
 * A push button that, when the typeface has a strike for its font, keeps the style's bevel and
 * focus frame but draws the caption itself through Typeface. Otherwise it hands the button to
 * QPushButton, with a Qt font set once in the constructor.
 */
#include "ui/qt/classic_button.h"

#include "ui/colour.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/typeface.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ui::qt {

ClassicButton::ClassicButton(const QString& caption, const Font& font, Typeface& typeface, QWidget* parent)
    : QPushButton(caption, parent), font_(font), typeface_(typeface)
{
    // Only the fallback path needs a Qt font, for QPushButton's own painting and sizing.
    if (!typeface_.ownsStrike(font_))
        setFont(typeface_.qfont(font_));
}

void ClassicButton::paintEvent(QPaintEvent* event)
{
    if (!typeface_.ownsStrike(font_)) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The caption rectangle is exactly the measured text, centred in the style's contents area; a
    // pressed button shifts it one pixel down and right.
    const QSize text = typeface_.measure(option.text, font_);
    QRect caption(QPoint(0, 0), text);
    caption.moveCenter(contents.center());
    if (isDown())
        caption.translate(1, 1);
    if (isEnabled()) {
        // Align::Left because the rectangle already fits the text, so no further centring is
        // needed.
        typeface_.draw(painter, caption, Align::Left, option.text, font_, toQColor(colours::buttonText));
    } else {
        // Greyed as the classic desktop greys it: a highlight a pixel down
        // and right, the shadow colour over it.
        typeface_.draw(painter, caption.translated(1, 1), Align::Left, option.text, font_,
                       toQColor(colours::buttonHighlight));
        typeface_.draw(painter, caption, Align::Left, option.text, font_, toQColor(colours::buttonShadow));
    }
    // The focus frame is drawn last so that it lies over the caption.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace ui::qt
