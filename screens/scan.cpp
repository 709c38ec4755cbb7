#include "core/frmSynlig.h"
#include "screens/scan.h"

// One more line of the disk map each tick. lineCount starts at -1, so the
// first tick reveals Line1(0) and the 21st Line1(20); the 22nd reveals
// nothing and hands over to the installation.
void frmSynlig::tmrSpace_Timer()
{
    if (lineCount < screens::scan::stage.steps - 1) {
        lineCount += 1;
        Line1(lineCount).setVisible(true);
    } else {
        tmrSpace.setEnabled(false);
        boxFriSpace.setVisible(false);
        boxInstMac.setVisible(true);
        Timer1.setEnabled(true);
    }
}
