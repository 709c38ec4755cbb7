#include "platform/qt/application.h"

#include "platform/qt/sound_server.h"

namespace platform::qt {

Application::SoundServerFound::SoundServerFound()
{
    prepareSoundServer();
}

Application::Application(char* program)
    : opening_(environment_.displays()), qtArgv_{program, nullptr}, qt_(qtArgc_, qtArgv_)
{
    opening_.opened();
    environment_.restore();
    // Desktops find the menu entry and icon by this id (on Wayland it is the
    // window's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
}

} // namespace platform::qt
