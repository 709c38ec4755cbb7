#pragma once

// The name of the window class the program registers. Other programs find
// its window by it: the tests' screen reader and scale changer, and the
// benchmark's probe.

namespace platform::win32 {

inline constexpr wchar_t windowClass[] = L"Quorvel";

} // namespace platform::win32
