#include "ui/qt/classic_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui::qt {

ClassicButton::ClassicButton(const QString& caption, bool overstrike, QWidget* parent)
    : QPushButton(caption, parent), overstrike_(overstrike)
{
}

void ClassicButton::paintEvent(QPaintEvent* event)
{
    if (!overstrike_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    option.rect.translate(1, 0);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

} // namespace ui::qt
