#pragma once

#include "screens/timeline.h"

#include <cstdint>

// What the film shows, and when, in milliseconds from its first frame: the
// start screen, "Börja" pushed in and let go, every tick of the timed
// stages, the congratulation with "OK" pushed in and let go, and the fault
// screen. Each button is held down for a moment at the end of its screen's
// time, as a person's click would be, so the screens still last whole
// seconds.

namespace film::script {

// How long the start, congratulation and fault screens stay.
inline constexpr int screenMs = 2000;
// How long a button shows pushed in before it is let go.
inline constexpr int pressMs = 150;
// The binary stage's first seed: the same film every time.
inline constexpr std::uint32_t seed = 1;

inline constexpr int beginReleased = screenMs;
inline constexpr int stagesEnd = beginReleased + screens::timeline::deletionEnd;
inline constexpr int okReleased = stagesEnd + screenMs;
inline constexpr int end = okReleased + screenMs;

} // namespace film::script
