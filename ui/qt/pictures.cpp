/*
 * Maps each picture to its resource path, and Pictures::get decodes each picture on first request
 * and keeps it in a slot indexed by the enum's value.
 */
#include "ui/qt/pictures.h"

namespace ui::qt {

QString picturePath(Picture which)
{
    switch (which) {
    case Picture::Banner: return QStringLiteral(":/art/banner.jpg");
    case Picture::DiskTool: return QStringLiteral(":/art/disktool.gif");
    case Picture::NewInstaller: return QStringLiteral(":/art/installer-new.gif");
    case Picture::OldInstaller: return QStringLiteral(":/art/installer-old.gif");
    case Picture::Congratulation: return QStringLiteral(":/art/congratulation.jpg");
    case Picture::FaultBox: return QStringLiteral(":/art/faultbox.gif");
    // None has no path and returns an empty string.
    case Picture::None: break;
    }
    return {};
}

const QPixmap& Pictures::get(Picture which)
{
    // The enum's value indexes the seven-slot array directly, so every value must be below 7.
    std::optional<QPixmap>& slot = cache_[static_cast<std::size_t>(which)];
    if (!slot) {
        // The slot is filled before loading, so a failed load is remembered as a null pixmap and
        // not retried.
        slot.emplace();
        if (which != Picture::None)
            slot->load(picturePath(which));
    }
    return *slot;
}

} // namespace ui::qt
