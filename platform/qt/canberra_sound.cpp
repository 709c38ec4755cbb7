#include "platform/qt/canberra_sound.h"

#include "platform/qt/canberra_library.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace platform::qt {

namespace {

std::string valueOf(const Environment& get, const char* name)
{
    const char* value = get(name);
    return value ? value : "";
}

// The folders freedesktop.org sound themes are looked up in, in their order.
std::vector<std::string> dataFolders(const Environment& get)
{
    std::vector<std::string> folders;
    if (const std::string home = valueOf(get, "XDG_DATA_HOME"); !home.empty())
        folders.push_back(home);
    else if (const std::string user = valueOf(get, "HOME"); !user.empty())
        folders.push_back(user + "/.local/share");
    std::string system = valueOf(get, "XDG_DATA_DIRS");
    if (system.empty())
        system = "/usr/local/share:/usr/share";
    std::istringstream list(system);
    for (std::string folder; std::getline(list, folder, ':');) {
        if (!folder.empty())
            folders.push_back(folder);
    }
    return folders;
}

} // namespace

std::string bellSoundFile(const Environment& get)
{
    for (const std::string& folder : dataFolders(get)) {
        for (const char* type : {".oga", ".ogg", ".wav"}) {
            const std::string file = folder + "/sounds/freedesktop/stereo/bell" + type;
            struct stat s {};
            if (stat(file.c_str(), &s) == 0 && S_ISREG(s.st_mode))
                return file;
        }
    }
    return {};
}

CanberraSound::CanberraSound(std::string name, std::string id) : name_(std::move(name)), id_(std::move(id)) {}

CanberraSound::~CanberraSound()
{
    close();
}

// Where libcanberra waits on the sound server: opening connects and waits
// for the server's answers to the handshake, each for up to the 30 s the
// PulseAudio library allows a reply, so a server that accepts and never
// answers holds it that long; playing waits likewise for the server to
// make the stream. The bell therefore makes these calls on a thread of its
// own.
//
// Only when the environment names the server and settles the cookie
// (prepareSoundServer) does it connect at all: else the library would make
// folders and a cookie file, or start a server.
bool CanberraSound::open()
{
    const auto lacking = soundServerSettings(std::getenv);
    if (!lacking || !lacking->empty())
        return false;
    file_ = bellSoundFile(std::getenv);
    library_ = canberra();
    if (file_.empty() || !library_ || library_->create(&context_) != CA_SUCCESS)
        return false;
    // The sound server's own protocol and its default output, whatever
    // CANBERRA_DRIVER and CANBERRA_DEVICE say: no other backend opens a
    // sound device directly or starts a pipeline.
    const bool opened = library_->setDriver(context_, "pulse") == CA_SUCCESS &&
                        library_->changeDevice(context_, nullptr) == CA_SUCCESS &&
                        library_->changeProps(context_, CA_PROP_APPLICATION_NAME, name_.c_str(),
                                              CA_PROP_APPLICATION_ID, id_.c_str(), nullptr) == CA_SUCCESS &&
                        library_->open(context_) == CA_SUCCESS;
    if (!opened)
        close();
    return opened;
}

// The sound is named by its file, not by the event id "bell": looking an
// id up, libcanberra writes a cache of its lookups in ~/.cache.
bool CanberraSound::play()
{
    return context_ && library_->play(context_, 0, CA_PROP_MEDIA_FILENAME, file_.c_str(), CA_PROP_MEDIA_NAME,
                                      "Bell", CA_PROP_MEDIA_ROLE, "event", nullptr) == CA_SUCCESS;
}

// Stops the library's thread and closes the connection; a sound still
// playing ends with it.
void CanberraSound::close()
{
    if (context_)
        library_->destroy(context_);
    context_ = nullptr;
}

} // namespace platform::qt
