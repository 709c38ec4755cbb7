#include "ui/qt/classic_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

#include <cmath>
#include <cstdio>

namespace ui::qt {

namespace {

// The embedded copy of the face, taken from the system's fonts-wine package
// when the program was built; else the system's own; else a plain sans serif.
QString loadFace()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        return families.front();
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        return QStringLiteral("MS Sans Serif");
    std::fputs("quorvel: \"MS Sans Serif\" is missing; texts fall back to a plain sans serif.\n", stderr);
    return QStringLiteral("Sans Serif");
}

QPalette classicPalette()
{
    const auto c = [](Colour colour) { return toQColor(colour); };
    QPalette p(c(colours::buttonText), c(colours::buttonFace), c(colours::buttonHighlight), c(colours::buttonShadow),
               c(colours::buttonShadow), c(colours::buttonText), c(colours::buttonHighlight),
               c(colours::windowBackground), c(colours::buttonFace));
    p.setColor(QPalette::Midlight, c(colours::light));
    p.setColor(QPalette::Shadow, c(colours::darkShadow));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c(colours::buttonShadow));
    p.setColor(QPalette::Disabled, QPalette::WindowText, c(colours::buttonShadow));
    p.setColor(QPalette::Disabled, QPalette::Text, c(colours::buttonShadow));
    p.setColor(QPalette::Disabled, QPalette::Light, c(colours::buttonHighlight));
    return p;
}

} // namespace

void applyClassicLook(QApplication& app)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    // The application font carries the family that toQFont() sizes.
    QApplication::setFont(QFont(loadFace()));
    app.setPalette(classicPalette());
    QApplication::setFont(toQFont(fonts::regular));
}

QColor toQColor(Colour colour)
{
    const Rgb rgb = colour.rgb();
    return {rgb.r, rgb.g, rgb.b};
}

// Point sizes name the em at 96 dots an inch; this face's bitmap strikes
// are named by their cell height, 1.2 em: 8.25 points is the 13-pixel
// strike and 9.75 points the 16-pixel one.
ClassicFont toClassicFont(const Font& font)
{
    const QString family = QApplication::font().family();
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0 * 1.2)));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    const bool overstrike = font.bold && !QFontDatabase::styles(family).contains(QStringLiteral("Bold"));
    if (overstrike)
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    else
        f.setBold(font.bold);
    return {f, overstrike};
}

QFont toQFont(const Font& font)
{
    return toClassicFont(font).font;
}

} // namespace ui::qt
