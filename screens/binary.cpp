#include "core/frmSynlig.h"
#include "screens/binary.h"

// Ticks 1 to 199 each rewrite one random row; the counter is raised before
// the test, so the 200th tick changes nothing and hands over to the
// deletion. The generator is re-seeded on every changing tick.
void frmSynlig::binTimer_Timer()
{
    binTicks += 1;
    if (binTicks <= screens::binary::stage.steps) {
        random_.seed(seedSource_());
        const int row = screens::binary::pickRow(random_.next());
        const int pick = screens::binary::pickPattern(random_.next());
        for (std::size_t i = 0; i < binPatterns.size(); ++i)
            binPatterns[i] = screens::binary::patterns[i];
        labBin(static_cast<std::int16_t>(row)).setCaption(binPatterns[static_cast<std::size_t>(pick)]);
    } else {
        boxBin.setVisible(false);
        boxDelWin.setVisible(true);
        binTimer.setEnabled(false);
        Timer2.setEnabled(true);
    }
}
