// The files of the show's pictures and its window icon, as committed in
// art/. Each binding embeds these files and finds them by these names.
#pragma once

#include "ui/design.h"

namespace art {

constexpr const char* fileOf(ui::Picture picture)
{
    switch (picture) {
    case ui::Picture::Banner: return "banner.jpg";
    case ui::Picture::DiskTool: return "disktool.gif";
    case ui::Picture::NewInstaller: return "installer-new.gif";
    case ui::Picture::OldInstaller: return "installer-old.gif";
    case ui::Picture::Congratulation: return "congratulation.jpg";
    case ui::Picture::FaultBox: return "faultbox.gif";
    case ui::Picture::SmallIcon: return "icon/16.png";
    case ui::Picture::None: break;
    }
    return nullptr;
}

inline constexpr ui::Picture pictures[] = {ui::Picture::Banner,         ui::Picture::DiskTool,
                                           ui::Picture::NewInstaller,   ui::Picture::OldInstaller,
                                           ui::Picture::Congratulation, ui::Picture::FaultBox};

inline constexpr const char* windowIcon = "quorvel.ico";

} // namespace art
