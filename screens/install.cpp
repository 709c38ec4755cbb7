#include "core/frmSynlig.h"
#include "screens/install.h"

#include <string>

// A hundred steps of the bars, each with the countdown one lower; the tick
// after the hundredth beeps and starts the binary stream. The binary panel
// is shown before this one is hidden, so the window never shows bare.
void frmSynlig::Timer1_Timer()
{
    if (installStep < screens::install::stage.steps) {
        installStep += 1;
        const int n = installStep;
        Shape1(0).setVisible(false);
        Shape1(1).setVisible(false);
        Shape1(0).setWidth(screens::progressWidth(screens::install::barFull, n));
        Shape1(1).setWidth(screens::progressWidth(screens::install::stripeFull, n));
        Shape1(0).setVisible(true);
        Shape1(1).setVisible(true);
        Label1(0).setCaption(std::to_string(100 - n) + " %");
    } else {
        beep();
        boxBin.setVisible(true);
        binTimer.setEnabled(true);
        boxInstMac.setVisible(false);
        Timer1.setEnabled(false);
    }
}
