#pragma once

#include "ui/pictures.h"

#include <windows.h>
#include <wincodec.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

// The show's pictures, decoded with the Windows Imaging Component from the
// files embedded in the program as resources. A GIF's transparent pixels
// keep their zero alpha.
//
// Decoding starts on a thread of its own as soon as this is made, the
// start screen's banner first, so that loading the imaging component and
// decoding overlap the creation of the window instead of holding back its
// first frame. That thread has its own COM apartment; the window's thread
// needs none. Asking for a picture waits until it is decoded; nothing else
// is shared.

namespace platform::win32 {

using namespace ui;

class Pictures final : public PictureSource {
public:
    explicit Pictures(HMODULE module);
    ~Pictures() override;
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    const Surface& picture(Picture which) override;

private:
    void decodeAll();

    HMODULE module_;
    std::array<Surface, 8> decoded_;
    std::array<bool, 8> done_{};
    std::mutex mutex_;
    std::condition_variable decodedOne_;
    std::thread decoder_;
};

// An encoded picture in memory as a surface; empty if it cannot be decoded.
Surface decode(IWICImagingFactory& factory, const void* bytes, DWORD size);

} // namespace platform::win32
