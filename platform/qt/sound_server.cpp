#include "platform/qt/sound_server.h"

#include <cstdlib>
#include <sys/stat.h>

namespace platform::qt {

namespace {

std::string valueOf(const Environment& get, const char* name)
{
    const char* value = get(name);
    return value ? value : "";
}

bool isSocket(const std::string& path)
{
    struct stat s {};
    return stat(path.c_str(), &s) == 0 && S_ISSOCK(s.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat s {};
    return stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

// The user's server's socket, where the library would look for it first.
std::string usersSocket(const Environment& get)
{
    if (const std::string runtime = valueOf(get, "PULSE_RUNTIME_PATH"); !runtime.empty())
        return runtime + "/native";
    if (const std::string runtime = valueOf(get, "XDG_RUNTIME_DIR"); !runtime.empty())
        return runtime + "/pulse/native";
    return {};
}

// Whether the library finds a cookie without being told where: in its
// configuration folder, or where older versions kept it. Without a home
// folder named it is not looked for.
bool haveCookie(const Environment& get)
{
    const std::string home = valueOf(get, "HOME");
    std::string config = valueOf(get, "XDG_CONFIG_HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    return (!config.empty() && isFile(config + "/pulse/cookie")) || (!home.empty() && isFile(home + "/.pulse-cookie"));
}

} // namespace

std::optional<Settings> soundServerSettings(const Environment& get)
{
    Settings lacking;
    if (valueOf(get, "PULSE_SERVER").empty()) {
        const std::string socket = usersSocket(get);
        if (socket.empty() || !isSocket(socket))
            return std::nullopt;
        lacking.emplace_back("PULSE_SERVER", "unix:" + socket);
    }
    if (valueOf(get, "PULSE_COOKIE").empty() && !haveCookie(get))
        lacking.emplace_back("PULSE_COOKIE", "/dev/zero");
    return lacking;
}

void prepareSoundServer()
{
    if (const auto lacking = soundServerSettings(std::getenv)) {
        for (const auto& [name, value] : *lacking)
            setenv(name.c_str(), value.c_str(), 1);
    }
}

} // namespace platform::qt
