/*
 * OK swaps the congratulation panel for the fault panel; Stäng and X call end().
 */
#include "core/frmSynlig.h"

void frmSynlig::buttOK_Click()
{
    boxCongrat.setVisible(false);
    boxForbAtg.setVisible(true);
}

// "Stäng"
void frmSynlig::Command2_Click()
{
    end();
}

// "X"
void frmSynlig::Command3_Click()
{
    end();
}
