#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where the desktop's sound server listens, told to the PulseAudio client
// library before it first looks for one. Left to itself, the library makes
// its runtime folder and a cookie file when they are missing, starts a
// server of its own when none answers, and, reconnecting, asks D-Bus for
// one; named a server and a cookie, it does none of that.

namespace platform::qt {

// Reads an environment variable: its value, or nullptr when it is unset.
using Environment = std::function<const char*(const char*)>;

// The variables to set, name and value.
using Settings = std::vector<std::pair<std::string, std::string>>;

// What the environment still lacks for a connection to the sound server
// that touches nothing: empty when it lacks nothing, nullopt when there is
// no server to connect to. The server is the one the environment names, or
// else the user's own, where its socket is (a system-wide server, which
// PulseAudio advises against, is not looked for). The cookie is the user's
// where there is one; else the library reads /dev/zero, whose zeros are
// what it sends when it has no cookie, instead of making a cookie file: a
// server of the same user admits its clients by their credentials alone.
std::optional<Settings> soundServerSettings(const Environment& get);

// Sets in this process what soundServerSettings() finds lacking. Call it
// before any thread starts, as it changes the environment.
void prepareSoundServer();

} // namespace platform::qt
