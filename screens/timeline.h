#pragma once

#include "screens/binary.h"
#include "screens/deletion.h"
#include "screens/install.h"
#include "screens/scan.h"

#include <array>

// How long the timed stages last, from their own tables, and when each
// ends, counted from the click on "Börja". A stage hands over on its last
// tick, so the next one starts counting at that moment.

namespace screens::timeline {

inline constexpr Stage scan = screens::scan::stage;
inline constexpr Stage installation = screens::install::stage;
inline constexpr Stage binary = screens::binary::stage;
inline constexpr Stage deletion = screens::deletion::stage;

inline constexpr std::array<Stage, 4> stages{scan, installation, binary, deletion};

inline constexpr int scanEnd = scan.ms();
inline constexpr int installationEnd = scanEnd + installation.ms();
inline constexpr int binaryEnd = installationEnd + binary.ms();
inline constexpr int deletionEnd = binaryEnd + deletion.ms();

// The two beeps end the installation and the deletion.
inline constexpr std::array<int, 2> beeps{installationEnd, deletionEnd};

static_assert(deletionEnd == 66'900);

} // namespace screens::timeline
