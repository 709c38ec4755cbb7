// quorvel_drawart: draws every picture and the window icon of the program and
// writes them into the folder named on the command line.
//
// The pictures are committed, and the build bakes the committed files into
// the program; this tool is run by hand (the redraw_art target) when a
// drawing changes. Where each picture goes is art/pictures.list's to say.
// Running it again gives byte-identical files, so a redraw that changes
// nothing shows no difference in the history.

#include "art/picture_list.h"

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
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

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
        // Each picture goes to the file the list gives it, and every file
        // the list names must be drawn here.
        const std::vector<art::ListedPicture> list =
            art::readPictureList(out.filePath(QStringLiteral("pictures.list")).toStdString());
        std::set<std::string> written;
        const auto write = [&](const std::string& file) {
            written.insert(file);
            return out.filePath(QString::fromStdString(file));
        };
        const auto listed = [&](const std::string& name) {
            for (const art::ListedPicture& picture : list) {
                if (picture.name == name) {
                    return write(picture.file);
                }
            }
            throw std::runtime_error("pictures.list has no " + name);
        };

        const Faces faces = loadFaces();
        writeJpeg(drawBanner(faces), listed("Banner"), 95, Scan::Progressive);
        writeGif(drawDiskTool(), listed("DiskTool"));
        writeGif(drawInstallerNew(faces), listed("NewInstaller"));
        writeGif(drawInstallerOld(faces), listed("OldInstaller"));
        // The congratulation lies on a white panel: at full quality the white
        // round the words decodes as pure white again, so no seam shows.
        writeJpeg(drawCongratulation(faces), listed("Congratulation"), 100, Scan::Baseline);
        writeGif(drawFaultBox(faces), listed("FaultBox"));
        writeIco(drawWindowIcon(), listed("WindowIcon"));
        // The application icon: a PNG for each of the icon theme's sizes (the
        // smallest is also the title bar's), and the sizes a Windows
        // program's own icon carries in one file.
        QDir().mkpath(out.filePath(QStringLiteral("icon")));
        for (const int size : appIconSizes) {
            const QString path = write("icon/" + std::to_string(size) + ".png");
            if (!drawAppIcon(size).save(path, "PNG")) {
                throw std::runtime_error("cannot write " + path.toStdString());
            }
        }
        writeIcoSizes({drawAppIcon(16), drawAppIcon(32), drawAppIcon(48), drawAppIcon(256)},
                      write("quorvel-app.ico"));
        for (const art::ListedPicture& picture : list) {
            if (!written.contains(picture.file)) {
                throw std::runtime_error("pictures.list names " + picture.file + ", which nothing here draws");
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvel_drawart: %s\n", error.what());
        return 1;
    }
    return 0;
}
