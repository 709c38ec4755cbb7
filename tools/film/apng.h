#pragma once

#include "tools/film/film.h"

#include <string>

// Writes a film as an animated PNG that plays for ever: lossless 24-bit
// colour, the first frame whole, each later one only its changed
// rectangle laid over what was there (APNG's "source" blending, nothing
// disposed), each with its duration in milliseconds. Viewers that do not
// know the animation show the first frame. Throws std::runtime_error if the
// file cannot be written.

namespace film {

void writeApng(const Film& film, const std::string& path);

} // namespace film
