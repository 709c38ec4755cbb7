#pragma once

#include "ui/pictures.h"

#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <array>
#include <optional>

// The show's pictures, decoded with the Windows Imaging Component from the
// files embedded in the program as resources, each the first time it is
// asked for. A GIF's transparent pixels keep their zero alpha. COM must be
// initialised on the thread for as long as this lives.

namespace ui::win32 {

class Pictures final : public PictureSource {
public:
    explicit Pictures(HMODULE module) : module_(module) {}

    const Surface& picture(Picture which) override;

private:
    HMODULE module_;
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory_;
    std::array<std::optional<Surface>, 7> decoded_;
};

// An encoded picture in memory as a surface; empty if it cannot be decoded.
Surface decode(IWICImagingFactory& factory, const void* bytes, DWORD size);

} // namespace ui::win32
