#pragma once

#include <windows.h>

// A function of a system DLL that the program loads only when it first
// needs it. Every DLL the program imports is loaded before its first
// window can be made, so a DLL that only some runs need (the timer period's
// winmm, a screen reader's COM and oleacc) is loaded on demand instead, and
// a start without it does not pay for it.

namespace platform::win32 {

// The function `name` of `dll`, or null where the system lacks either.
template <typename Function>
Function* systemFunction(const wchar_t* dll, const char* name)
{
    const HMODULE module = LoadLibraryW(dll);
    const FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    // Through void (*)(), which converts to any function type.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

} // namespace platform::win32
