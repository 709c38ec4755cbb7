#pragma once

#include <windows.h>

namespace platform::win32 {

// IAccessible's interface id, named here rather than taken from oleacc's
// import library: mingw-w64's liboleacc resolves IID_IAccessible to an
// import thunk, so a call given it would ask for a garbage interface.
inline constexpr IID accessibleInterface{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

} // namespace platform::win32
