// Renders the seven screens of the show offscreen into PNG files, for the
// README and for looking at a change: render_screens OUTPUT_FOLDER.

#include "support/frame_rig.h"
#include "ui/qt/classic_look.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_screens OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    ui::qt::applyClassicLook(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    FrameRig rig;
    const auto save = [&](const char* name) {
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!rig.frame().save(path))
            std::fprintf(stderr, "render_screens: cannot write %s\n", qPrintable(path));
    };

    save("1-start.png");
    rig.playTo(21 * 750);
    save("2-scan.png");
    rig.advance(stage_end::scan + 60 * 200 - 21 * 750);
    save("3-installation.png");
    rig.advance(stage_end::install - stage_end::scan - 60 * 200 + 120 * 50);
    save("4-binary.png");
    rig.advance(stage_end::binary - stage_end::install - 120 * 50 + 70 * 200);
    save("5-deletion.png");
    rig.advance(stage_end::deletion - stage_end::binary - 70 * 200);
    save("6-congratulation.png");
    rig.click(rig.form.buttOK);
    save("7-fault.png");
    return 0;
}
