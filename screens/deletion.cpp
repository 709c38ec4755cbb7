#include "core/frmSynlig.h"
#include "screens/deletion.h"

#include <string>

// A hundred steps of the bar with the label counting up; the tick after
// the hundredth beeps and brings the congratulation. Unlike the
// installation, this hand-over hides its panel before showing the next.
void frmSynlig::Timer2_Timer()
{
    if (deleteStep < screens::deletion::stage.steps) {
        deleteStep += 1;
        const int n = deleteStep;
        Shape2.setVisible(false);
        Shape2.setWidth(screens::progressWidth(screens::deletion::barFull, n));
        Shape2.setVisible(true);
        Label2.setCaption("Deleting Windows: " + std::to_string(n) + " %");
    } else {
        beep();
        boxDelWin.setVisible(false);
        boxCongrat.setVisible(true);
        Timer2.setEnabled(false);
    }
}
