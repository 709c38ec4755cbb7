#pragma once

#include "ui/design.h"

#include <QPixmap>

#include <array>
#include <optional>

// The show's pictures, decoded from the program's resources the first time
// each is drawn, so that start-up decodes only the banner. A picture that
// fails to load stays empty and draws nothing.

namespace ui::qt {

QString picturePath(Picture which);

class Pictures {
public:
    const QPixmap& get(Picture which);

private:
    std::array<std::optional<QPixmap>, 7> cache_;
};

} // namespace ui::qt
