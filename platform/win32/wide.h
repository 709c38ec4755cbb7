#pragma once

#include <windows.h>

#include <string>

namespace platform::win32 {

// The model's UTF-8 text as the UTF-16 that Windows takes.
inline std::wstring widened(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1)
        MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    return out;
}

} // namespace platform::win32
