#pragma once

#include <dlfcn.h>

// For the libraries the program opens only where it needs them (dlopen):
// one of their functions or objects, by name, as `symbol`'s type.

namespace platform::qt {

template <typename Symbol>
bool resolve(void* library, const char* name, Symbol& symbol)
{
    symbol = reinterpret_cast<Symbol>(dlsym(library, name));
    return symbol != nullptr;
}

} // namespace platform::qt
