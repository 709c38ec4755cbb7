#pragma once

#include "platform/qt/environment.h"

#include <string>

// The desktop's scale settings Qt reads from the environment
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI). A desktop sets
// them to make programs larger on a dense screen; a value that is not a
// positive number, or that would make the window larger than the screen,
// is no setting the window can follow, and is dropped.

namespace platform::qt {


bool isScaleSetting(const std::string& name);

// Drops the settings the window cannot follow on the displays.
void keepFittingScaleSettings(const Displays& displays);

} // namespace platform::qt
