// The pictures as the program has them: the tables baked from the committed
// files when it was built. Each table is first held against its file
// decoded here, independently, by Qt's own image readers (whose JPEG reader
// is the same libjpeg-turbo, so every pixel must agree), transparency
// included. Then the places where the program lays its own bars, labels and
// buttons over a picture are checked pixel by pixel, together with the
// frames that must meet the panels round the pictures without a seam.

#include "ui/picture_tables.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>

Q_DECLARE_METATYPE(ui::Picture)

namespace {

using ui::Picture;

// The classic colour scheme that the program's controls are drawn in.
constexpr QRgb face = 0xFFC0C0C0;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb light = 0xFFDFDFDF;
constexpr QRgb shadow = 0xFF808080;
constexpr QRgb black = 0xFF000000;
constexpr QRgb caption = 0xFF000080;
// The new system's dialog face, round the installer's count.
constexpr QRgb platinum = 0xFFDDDDDD;

// The committed file a picture was baked from.
QString fileOf(Picture picture)
{
    return QStringLiteral(QUORVEL_ART_DIR "/") + QString::fromLatin1(ui::pictures::of(picture).file);
}

// The picture as the program draws it.
QImage baked(Picture picture)
{
    const ui::Surface s = ui::pictures::toSurface(ui::pictures::of(picture));
    return QImage(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(), QImage::Format_ARGB32).copy();
}

QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether two colours agree within tolerance in every channel. A fully
// transparent expectation asks only for transparency.
bool matches(QRgb actual, QRgb expected, int tolerance)
{
    if (qAlpha(expected) == 0) {
        return qAlpha(actual) == 0;
    }
    return std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance
        && std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

QString describe(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

bool isDark(QRgb colour)
{
    return qAlpha(colour) == 255 && qGray(colour) < 0x60;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void bakedAsCommitted_data();
    void bakedAsCommitted();
    void bannerIsProgressive();
    void iconIsOnePalettedImage();
    void pixels_data();
    void pixels();
    void plainAreas_data();
    void plainAreas();
    void itemsLineEndsBeforeTheCount();
    void emblemShowsItsStripes_data();
    void emblemShowsItsStripes();
};

void PicturesTest::bakedAsCommitted_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    QTest::newRow("banner") << Picture::Banner << QByteArray("jpeg") << QSize(176, 40);
    QTest::newRow("disk tool") << Picture::DiskTool << QByteArray("gif") << QSize(32, 32);
    QTest::newRow("installer new") << Picture::NewInstaller << QByteArray("gif") << QSize(298, 109);
    QTest::newRow("installer old") << Picture::OldInstaller << QByteArray("gif") << QSize(306, 127);
    QTest::newRow("congratulation") << Picture::Congratulation << QByteArray("jpeg") << QSize(305, 126);
    QTest::newRow("fault box") << Picture::FaultBox << QByteArray("gif") << QSize(408, 128);
    QTest::newRow("small icon") << Picture::SmallIcon << QByteArray("png") << QSize(16, 16);
    QTest::newRow("window icon") << Picture::WindowIcon << QByteArray("ico") << QSize(32, 32);
}

void PicturesTest::bakedAsCommitted()
{
    QFETCH(Picture, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(fileOf(picture));
    // The format is what the file's own bytes say, not what its name says.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage committed = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!committed.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(committed.size(), size);
    const QImage program = baked(picture);
    QCOMPARE(program.size(), size);

    // Every pixel: its alpha, and its colour wherever it is not fully
    // transparent (a transparent pixel's colour shows nowhere).
    int differing = 0;
    QString first;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb want = committed.pixel(x, y);
            const QRgb got = program.pixel(x, y);
            if (qAlpha(want) == qAlpha(got) && (qAlpha(want) == 0 || want == got))
                continue;
            if (differing++ == 0)
                first = QStringLiteral("first at (%1, %2): %3 where the file has %4")
                            .arg(x)
                            .arg(y)
                            .arg(describe(got), describe(want));
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, %2").arg(differing).arg(first)));
}

void PicturesTest::bannerIsProgressive()
{
    // Walk the JPEG's segments up to its frame header, whose marker tells
    // the coding: 0xFFC2 is progressive.
    const QByteArray jpeg = bytes(fileOf(Picture::Banner));
    QVERIFY(jpeg.size() > 4);
    QCOMPARE(quint8(jpeg[0]), quint8(0xFF));
    QCOMPARE(quint8(jpeg[1]), quint8(0xD8));
    qsizetype at = 2;
    int frameMarker = -1;
    while (at + 4 <= jpeg.size()) {
        QCOMPARE(quint8(jpeg[at]), quint8(0xFF));
        const int marker = quint8(jpeg[at + 1]);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (isFrame) {
            frameMarker = marker;
            break;
        }
        QVERIFY2(marker != 0xDA, "scan data before any frame header");
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    QCOMPARE(frameMarker, 0xC2);
}

void PicturesTest::iconIsOnePalettedImage()
{
    const QByteArray ico = bytes(fileOf(Picture::WindowIcon));
    QVERIFY(ico.size() >= 6 + 16 + 40);
    const auto u8 = [&](qsizetype at) { return quint8(ico[at]); };
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(ico.constData() + at); };

    // The icon directory: an icon file holding exactly one image.
    QCOMPARE(u16(0), 0);
    QCOMPARE(u16(2), 1);
    QCOMPARE(u16(4), 1);
    // Its entry: 32 x 32, a colour count of 0 (which means 256), one plane,
    // 8 bits a pixel, and the image stored to the file's end.
    QCOMPARE(u8(6), 32);
    QCOMPARE(u8(7), 32);
    QCOMPARE(u8(8), 0);
    QCOMPARE(u16(10), 1);
    QCOMPARE(u16(12), 8);
    const quint32 imageBytes = u32(14);
    const quint32 offset = u32(18);
    QCOMPARE(qsizetype(offset) + qsizetype(imageBytes), ico.size());

    // The image itself: a bitmap header for a 32 x 32 colour bitmap with its
    // mask (hence twice the height), 8 bits a pixel, uncompressed, followed
    // by a full 256-entry palette, the colour bitmap and the one-bit mask.
    QCOMPARE(u32(offset), 40u);
    QCOMPARE(qint32(u32(offset + 4)), 32);
    QCOMPARE(qint32(u32(offset + 8)), 64);
    QCOMPARE(u16(offset + 12), 1);
    QCOMPARE(u16(offset + 14), 8);
    QCOMPARE(u32(offset + 16), 0u);
    const quint32 coloursUsed = u32(offset + 32);
    QVERIFY(coloursUsed == 0 || coloursUsed == 256);
    QCOMPARE(imageBytes, 40u + 256u * 4u + 32u * 32u + 32u * 4u);

    QImageReader reader(fileOf(Picture::WindowIcon));
    QCOMPARE(reader.imageCount(), 1);
}

void PicturesTest::pixels_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");

    // The new installer's progress bar: a black outline from (19, 71) to
    // (204, 82) with a light inside, where the program's bar grows.
    QTest::newRow("installer new, bar top-left") << Picture::NewInstaller << QPoint(19, 71) << black << 0;
    QTest::newRow("installer new, bar top-right") << Picture::NewInstaller << QPoint(204, 71) << black << 0;
    QTest::newRow("installer new, bar bottom-left") << Picture::NewInstaller << QPoint(19, 82) << black << 0;
    QTest::newRow("installer new, bar bottom-right") << Picture::NewInstaller << QPoint(204, 82) << black << 0;
    QTest::newRow("installer new, bar left side") << Picture::NewInstaller << QPoint(19, 77) << black << 0;
    QTest::newRow("installer new, bar right side") << Picture::NewInstaller << QPoint(204, 77) << black << 0;
    QTest::newRow("installer new, bar top side") << Picture::NewInstaller << QPoint(110, 71) << black << 0;
    QTest::newRow("installer new, bar bottom side") << Picture::NewInstaller << QPoint(110, 82) << black << 0;
    QTest::newRow("installer new, bar inside is light") << Picture::NewInstaller << QPoint(110, 77) << white << 0x30;

    // The old installer's well, from (13, 65) to (292, 87): shadow and dark
    // shadow on the top and left, light and highlight on the bottom and right.
    QTest::newRow("installer old, well outer top-left") << Picture::OldInstaller << QPoint(13, 65) << shadow << 0;
    QTest::newRow("installer old, well inner top-left") << Picture::OldInstaller << QPoint(14, 66) << black << 0;
    QTest::newRow("installer old, well outer bottom-right") << Picture::OldInstaller << QPoint(292, 87) << white << 0;
    QTest::newRow("installer old, well inner bottom-right") << Picture::OldInstaller << QPoint(291, 86) << light << 0;
    QTest::newRow("installer old, well outer top") << Picture::OldInstaller << QPoint(150, 65) << shadow << 0;
    QTest::newRow("installer old, well inner left") << Picture::OldInstaller << QPoint(14, 76) << black << 0;
    QTest::newRow("installer old, well outer bottom") << Picture::OldInstaller << QPoint(150, 87) << white << 0;
    QTest::newRow("installer old, well inner right") << Picture::OldInstaller << QPoint(291, 76) << light << 0;
    QTest::newRow("installer old, title bar") << Picture::OldInstaller << QPoint(200, 12) << caption << 0;

    // Transparent round the disk tool and the window icon, so the panel and
    // the title bar show through; solid in their middles.
    QTest::newRow("disk tool, corner") << Picture::DiskTool << QPoint(0, 0) << QRgb(0) << 0;
    QTest::newRow("window icon, top-left corner") << Picture::WindowIcon << QPoint(0, 0) << QRgb(0) << 0;
    QTest::newRow("window icon, bottom-right corner") << Picture::WindowIcon << QPoint(31, 31) << QRgb(0) << 0;
    QTest::newRow("window icon, disc left of the emblem") << Picture::WindowIcon << QPoint(4, 16) << face << 0;
    QTest::newRow("window icon, disc below the emblem") << Picture::WindowIcon << QPoint(16, 29) << face << 0;
}

void PicturesTest::pixels()
{
    QFETCH(Picture, picture);
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);

    const QImage image = baked(picture);
    QVERIFY(image.rect().contains(at));
    const QRgb actual = image.pixel(at);
    QVERIFY2(matches(actual, colour, tolerance),
             qPrintable(QStringLiteral("%1 where %2 was expected").arg(describe(actual), describe(colour))));
}

void PicturesTest::plainAreas_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");

    // Where the program writes the installation's count, right of the items
    // line, nothing else may be painted.
    QTest::newRow("installer new, room for the count")
        << Picture::NewInstaller << QRect(QPoint(250, 39), QPoint(295, 56)) << platinum << 0;
    // Where the program writes "Deleting Windows: n %".
    QTest::newRow("installer old, room for the label")
        << Picture::OldInstaller << QRect(QPoint(14, 39), QPoint(200, 58)) << face << 0;
    // Where the program puts "Stäng" and "Information >>".
    QTest::newRow("fault box, room for the buttons")
        << Picture::FaultBox << QRect(QPoint(300, 60), QPoint(405, 125)) << face << 0;
    // Under the program's "X" at (386, 7) the title bar runs on to the frame
    // with no close box of its own.
    QTest::newRow("fault box, free end of the title bar")
        << Picture::FaultBox << QRect(QPoint(380, 5), QPoint(404, 22)) << caption << 0;

    // The dialogs' outermost pixels are their frames: black all round for the
    // new system, the raised edge's light and dark shadow for the old one.
    QTest::newRow("installer new, frame top") << Picture::NewInstaller << QRect(0, 0, 298, 1) << black << 0;
    QTest::newRow("installer new, frame bottom") << Picture::NewInstaller << QRect(0, 108, 298, 1) << black << 0;
    QTest::newRow("installer new, frame left") << Picture::NewInstaller << QRect(0, 0, 1, 109) << black << 0;
    QTest::newRow("installer new, frame right") << Picture::NewInstaller << QRect(297, 0, 1, 109) << black << 0;
    QTest::newRow("installer old, frame top") << Picture::OldInstaller << QRect(0, 0, 305, 1) << light << 0;
    QTest::newRow("installer old, frame left") << Picture::OldInstaller << QRect(0, 0, 1, 126) << light << 0;
    QTest::newRow("installer old, frame bottom") << Picture::OldInstaller << QRect(0, 126, 306, 1) << black << 0;
    QTest::newRow("installer old, frame right") << Picture::OldInstaller << QRect(305, 0, 1, 127) << black << 0;
    QTest::newRow("installer old, frame inner top") << Picture::OldInstaller << QRect(1, 1, 303, 1) << white << 0;
    QTest::newRow("installer old, frame inner bottom") << Picture::OldInstaller << QRect(1, 125, 304, 1) << shadow << 0;
    QTest::newRow("fault box, frame top") << Picture::FaultBox << QRect(0, 0, 407, 1) << light << 0;
    QTest::newRow("fault box, frame left") << Picture::FaultBox << QRect(0, 0, 1, 127) << light << 0;
    QTest::newRow("fault box, frame bottom") << Picture::FaultBox << QRect(0, 127, 408, 1) << black << 0;
    QTest::newRow("fault box, frame right") << Picture::FaultBox << QRect(407, 0, 1, 128) << black << 0;
    QTest::newRow("fault box, frame inner top") << Picture::FaultBox << QRect(1, 1, 405, 1) << white << 0;
    QTest::newRow("fault box, frame inner right") << Picture::FaultBox << QRect(406, 1, 1, 126) << shadow << 0;

    // The congratulation has no frame: its edges must stay pure white, even
    // after JPEG compression, to meet the white panel round it.
    QTest::newRow("congratulation, top edge") << Picture::Congratulation << QRect(0, 0, 305, 4) << white << 0;
    QTest::newRow("congratulation, bottom edge") << Picture::Congratulation << QRect(0, 122, 305, 4) << white << 0;
    QTest::newRow("congratulation, left edge") << Picture::Congratulation << QRect(0, 0, 4, 126) << white << 0;
    QTest::newRow("congratulation, right edge") << Picture::Congratulation << QRect(301, 0, 4, 126) << white << 0;

    // The banner is a black strip to its edges.
    QTest::newRow("banner, top edge") << Picture::Banner << QRect(0, 0, 176, 3) << black << 0x18;
    QTest::newRow("banner, bottom edge") << Picture::Banner << QRect(0, 37, 176, 3) << black << 0x18;
    QTest::newRow("banner, left edge") << Picture::Banner << QRect(0, 0, 3, 40) << black << 0x18;
    QTest::newRow("banner, right edge") << Picture::Banner << QRect(173, 0, 3, 40) << black << 0x18;
}

void PicturesTest::plainAreas()
{
    QFETCH(Picture, picture);
    QFETCH(QRect, area);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);

    const QImage image = baked(picture);
    QVERIFY(image.rect().contains(area));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb actual = image.pixel(x, y);
            QVERIFY2(matches(actual, colour, tolerance),
                     qPrintable(QStringLiteral("%1 at (%2, %3) where %4 was expected")
                                    .arg(describe(actual))
                                    .arg(x)
                                    .arg(y)
                                    .arg(describe(colour))));
        }
    }
}

void PicturesTest::itemsLineEndsBeforeTheCount()
{
    // The program writes the count at (252, 41) in the 13-pixel face, as the
    // end of the items line: so the line's text must stand on the same
    // 13-pixel row and end a little before x = 252.
    const QImage image = baked(Picture::NewInstaller);
    const int countLeft = 252;
    const int lineTop = 41;
    const int lineHeight = 13;
    int rightmost = -1;
    int top = image.height();
    int bottom = -1;
    // Between the emblem at the left and the count, below the title bar and
    // above the progress bar and the Stop button.
    for (int y = 22; y < 66; ++y) {
        for (int x = 120; x < countLeft; ++x) {
            if (isDark(image.pixel(x, y))) {
                rightmost = std::max(rightmost, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QVERIFY2(rightmost >= 0, "no text on the items line");
    QVERIFY2(rightmost >= countLeft - 16 && rightmost < countLeft - 2,
             qPrintable(QStringLiteral("the items line ends at x = %1").arg(rightmost)));
    QVERIFY2(top >= lineTop && bottom < lineTop + lineHeight,
             qPrintable(QStringLiteral("the items line spans rows %1 to %2").arg(top).arg(bottom)));
}

void PicturesTest::emblemShowsItsStripes_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QRect>("area");

    QTest::newRow("banner") << Picture::Banner << QRect(0, 0, 44, 40);
    QTest::newRow("window icon") << Picture::WindowIcon << QRect(0, 0, 32, 32);
    QTest::newRow("installer new") << Picture::NewInstaller << QRect(10, 22, 45, 46);
}

void PicturesTest::emblemShowsItsStripes()
{
    // Each of the emblem's six colours must show as a visible patch of
    // saturated pixels with its hue: green, yellow, orange, red, purple and
    // blue, so the stripes have not merged, faded or gone missing.
    QFETCH(Picture, picture);
    QFETCH(QRect, area);

    struct Band {
        const char* name;
        int fromHue;
        int toHue;
    };
    const Band bands[] = {
        {"red", 345, 375}, {"orange", 15, 38}, {"yellow", 38, 65},
        {"green", 80, 160}, {"blue", 180, 230}, {"purple", 260, 320},
    };
    const QImage image = baked(picture);
    for (const Band& band : bands) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor colour = QColor::fromRgba(image.pixel(x, y));
                if (colour.alpha() != 255 || colour.hsvSaturationF() < 0.5 || colour.valueF() < 0.4) {
                    continue;
                }
                int hue = colour.hsvHue();
                if (hue < band.fromHue) {
                    hue += 360;
                }
                if (hue >= band.fromHue && hue < band.toHue) {
                    ++count;
                }
            }
        }
        QVERIFY2(count >= 8, qPrintable(QStringLiteral("only %1 %2 pixels").arg(count).arg(QLatin1String(band.name))));
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
