#include "core/frmSynlig.h"

#include "ui/host.h"

void frmSynlig::attach(ui::Host& host)
{
    host_ = &host;
    client_.attach(&host);
    for (ui::Control* control : controls_)
        control->attach(&host);
}

// Hide every line of the disk map, counting with the window variable
// itself, then make it ready for the scan's first tick.
void frmSynlig::Form_Load()
{
    for (lineCount = 0; lineCount < Line1.count(); ++lineCount)
        Line1(lineCount).setVisible(false);
    lineCount = -1;
    installStep = 0;
}

// A press on the bare window, possible only beside the binary box. It
// moves nothing: nothing in the show depends on it, and it must not fail.
void frmSynlig::Form_MouseDown(std::int16_t, std::int16_t, float, float) {}

void frmSynlig::created()
{
    Form_Load();
}

void frmSynlig::mouseDown(std::int16_t button, std::int16_t shift, float x, float y)
{
    if (!ended_)
        Form_MouseDown(button, shift, x, y);
}

// Only a button the user can see and that is enabled raises a click.
void frmSynlig::click(const ui::Button& button)
{
    if (ended_ || !button.enabled() || !button.shown())
        return;
    if (Command1.holds(&button))
        Command1_Click(button.index());
    else if (&button == &buttOK)
        buttOK_Click();
    else if (&button == &Command2)
        Command2_Click();
    else if (&button == &Command3)
        Command3_Click();
}

void frmSynlig::tick(const ui::Timer& timer)
{
    if (ended_ || !timer.enabled())
        return;
    if (&timer == &tmrSpace)
        tmrSpace_Timer();
    else if (&timer == &Timer1)
        Timer1_Timer();
    else if (&timer == &binTimer)
        binTimer_Timer();
    else if (&timer == &Timer2)
        Timer2_Timer();
}

void frmSynlig::beep()
{
    if (host_)
        host_->beep();
}

void frmSynlig::end()
{
    ended_ = true;
    if (host_)
        host_->end();
}
