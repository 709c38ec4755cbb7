// quorvel_drawart: draws every picture and the window icon of the program and
// writes them into the folder named on the command line.
//
// The pictures are committed, and the program embeds the committed files; this
// tool is run by hand (the redraw_art target) when a drawing changes. Running
// it again gives byte-identical files, so a redraw that changes nothing shows
// no difference in the history.

#include "app_icon.h"
#include "drawings.h"
#include "faces.h"
#include "gifwriter.h"
#include "icowriter.h"
#include "jpegwriter.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char* argv[])
{
    // Painting text needs a GUI application; no window is ever shown, so the
    // offscreen platform serves everywhere unless the caller chose another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quorvel_drawart OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    if (!out.exists()) {
        std::fprintf(stderr, "quorvel_drawart: no such folder: %s\n", qPrintable(arguments.at(1)));
        return 2;
    }

    try {
        using namespace drawart;
        const Faces faces = loadFaces();
        writeJpeg(drawBanner(faces), out.filePath(QStringLiteral("banner.jpg")), 95, Scan::Progressive);
        writeGif(drawDiskTool(), out.filePath(QStringLiteral("disktool.gif")));
        writeGif(drawInstallerNew(faces), out.filePath(QStringLiteral("installer-new.gif")));
        writeGif(drawInstallerOld(faces), out.filePath(QStringLiteral("installer-old.gif")));
        // The congratulation lies on a white panel: at full quality the white
        // round the words decodes as pure white again, so no seam shows.
        writeJpeg(drawCongratulation(faces), out.filePath(QStringLiteral("congratulation.jpg")), 100,
                  Scan::Baseline);
        writeGif(drawFaultBox(faces), out.filePath(QStringLiteral("faultbox.gif")));
        writeIco(drawWindowIcon(), out.filePath(QStringLiteral("quorvel.ico")));
        // The application icon: a PNG for each of the icon theme's sizes, and
        // the sizes a Windows program's own icon carries in one file.
        QDir().mkpath(out.filePath(QStringLiteral("icon")));
        for (const int size : appIconSizes) {
            const QString path = out.filePath(QStringLiteral("icon/%1.png").arg(size));
            if (!drawAppIcon(size).save(path, "PNG")) {
                throw std::runtime_error("cannot write " + path.toStdString());
            }
        }
        writeIcoSizes({drawAppIcon(16), drawAppIcon(32), drawAppIcon(48), drawAppIcon(256)},
                      out.filePath(QStringLiteral("quorvel-app.ico")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvel_drawart: %s\n", error.what());
        return 1;
    }
    return 0;
}
