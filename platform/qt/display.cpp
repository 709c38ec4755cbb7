#include "platform/qt/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::qt {

namespace {

struct Said {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

std::vector<Said> heldBack;
QtMessageHandler before = nullptr;
bool holding = false;

// The displays the environment names, as a user would name them.
std::string displays()
{
    std::vector<std::string> named;
    if (const QByteArray wayland = qgetenv("WAYLAND_DISPLAY"); !wayland.isEmpty())
        named.push_back("the Wayland display \"" + wayland.toStdString() + '"');
    if (const QByteArray x = qgetenv("DISPLAY"); !x.isEmpty())
        named.push_back("the X display \"" + x.toStdString() + '"');
    if (named.empty())
        return "the platform \"" + qgetenv("QT_QPA_PLATFORM").toStdString() + '"';
    std::string all = named.front();
    for (std::size_t i = 1; i < named.size(); ++i)
        all += " or " + named[i];
    return all;
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quorvel: cannot open a window on %s\n", displays().c_str());
        std::_Exit(1);
    }
    heldBack.push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                        context.function ? context.function : "", context.line, text});
}

} // namespace

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

OpeningDisplay::OpeningDisplay()
{
    before = qInstallMessageHandler(hold);
    holding = true;
}

OpeningDisplay::~OpeningDisplay()
{
    finish();
}

void OpeningDisplay::finish()
{
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(before);
    for (const Said& s : heldBack) {
        const QMessageLogContext context(s.file.c_str(), s.line, s.function.c_str(), s.category.c_str());
        qt_message_output(s.type, context, s.text);
    }
    heldBack.clear();
}

} // namespace platform::qt
