/*
 * Sets the whole application's widget style and palette from the program's classic colours, and
 * converts those colours to QColor for every other drawing.
 */
#include "ui/qt/classic_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace ui::qt {

namespace {

QPalette classicPalette()
{
    const auto c = [](Colour colour) { return toQColor(colour); };
    // QPalette's constructor takes window text, button, light, dark, mid, text, bright text, base,
    // window, so dark and mid share the shadow colour, base takes the window background and window
    // the button face.
    QPalette p(c(colours::buttonText), c(colours::buttonFace), c(colours::buttonHighlight), c(colours::buttonShadow),
               c(colours::buttonShadow), c(colours::buttonText), c(colours::buttonHighlight),
               c(colours::windowBackground), c(colours::buttonFace));
    p.setColor(QPalette::Midlight, c(colours::light));
    p.setColor(QPalette::Shadow, c(colours::darkShadow));
    // Disabled texts take the shadow colour, and disabled light the highlight, for the style's
    // embossed grey.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c(colours::buttonShadow));
    p.setColor(QPalette::Disabled, QPalette::WindowText, c(colours::buttonShadow));
    p.setColor(QPalette::Disabled, QPalette::Text, c(colours::buttonShadow));
    p.setColor(QPalette::Disabled, QPalette::Light, c(colours::buttonHighlight));
    return p;
}

} // namespace

void applyClassicLook(QApplication& app)
{
    // If the style cannot be created, Qt's current style stays, but the palette is still applied.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    app.setPalette(classicPalette());
}

QColor toQColor(Colour colour)
{
    const Rgb rgb = colour.rgb();
    return {rgb.r, rgb.g, rgb.b};
}

} // namespace ui::qt
