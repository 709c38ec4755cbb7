#include "core/frmSynlig.h"

// "Avbryt" ends the show before it begins; "Börja" uncovers the scan panel,
// which has lain beneath the start screen from the beginning, and starts
// its timer. Command1(0) is the disabled "Information >>" of the fault
// screen and does nothing.
void frmSynlig::Command1_Click(std::int16_t Index)
{
    switch (Index) {
    case 1:
        end();
        break;
    case 2:
        boxInnan.setVisible(false);
        boxFriSpace.setVisible(true);
        tmrSpace.setEnabled(true);
        break;
    default:
        break;
    }
}
