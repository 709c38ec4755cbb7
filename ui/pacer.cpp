/*
 * Sets the alarm for the runner's next due tick, else cancels it.
 */
#include "ui/pacer.h"

namespace ui {

void Pacer::follow()
{
    const auto due = runner_.nextDue();
    if (due && !runner_.ended())
        alarm_.wakeAt(*due);
    else
        alarm_.cancel();
}

} // namespace ui
