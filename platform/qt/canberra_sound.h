#pragma once

#include "platform/qt/desktop_bell.h"
#include "platform/qt/sound_server.h"

#include <string>

struct ca_context;

namespace platform::qt {

struct CanberraLibrary;

// The bell sound of the freedesktop sound theme, played by libcanberra
// through the desktop's sound server (PulseAudio's protocol, which
// PipeWire serves too), as an event sound the desktop's sound settings
// apply to.
class CanberraSound final : public Sound {
public:
    // The application's name and its desktop id, shown by the desktop's
    // sound settings beside the sound.
    CanberraSound(std::string name, std::string id);
    ~CanberraSound() override;

    bool open() override;
    bool play() override;
    void close() override;

private:
    std::string name_, id_, file_;
    const CanberraLibrary* library_ = nullptr;
    ca_context* context_ = nullptr;
};

// The theme's bell sound file, looked up as freedesktop.org sound themes are:
// in the user's data folder first, then in the system's, in their order;
// empty if there is none.
std::string bellSoundFile(const Environment& get);

} // namespace platform::qt
