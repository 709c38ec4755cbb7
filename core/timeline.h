#pragma once

#include "screens/binary.h"
#include "screens/deletion.h"
#include "screens/install.h"
#include "screens/scan.h"

#include <array>

// How long the timed stages last: each one's ticks at its timer's interval,
// and when each ends, counted from the click on "Börja". A stage hands over
// on its last tick, so the next one starts counting at that moment.

namespace core::timeline {

struct Stage {
    const char* name;
    int ticks;
    int intervalMs;
    constexpr int ms() const { return ticks * intervalMs; }
};

// 21 lines and the hand-over; 100 steps and one more interval at full
// width; 199 rows changed and the hand-over; 100 steps and one more.
inline constexpr Stage scan{"scan", 22, screens::scan::interval};
inline constexpr Stage installation{"installation", 101, screens::install::interval};
inline constexpr Stage binary{"binary stream", 200, screens::binary::interval};
inline constexpr Stage deletion{"deletion", 101, screens::deletion::interval};

inline constexpr std::array<Stage, 4> stages{scan, installation, binary, deletion};

inline constexpr int scanEnd = scan.ms();
inline constexpr int installationEnd = scanEnd + installation.ms();
inline constexpr int binaryEnd = installationEnd + binary.ms();
inline constexpr int deletionEnd = binaryEnd + deletion.ms();

// The two beeps end the installation and the deletion.
inline constexpr std::array<int, 2> beeps{installationEnd, deletionEnd};

static_assert(deletionEnd == 66'900);

} // namespace core::timeline
