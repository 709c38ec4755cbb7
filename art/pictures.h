// Where the program finds its pictures and its window icon: Qt resource paths
// into the files that the quorvel_art library embeds. Linking that library is
// all it takes for these paths to open.
#pragma once

namespace art {

inline constexpr const char* banner = ":/art/banner.jpg";
inline constexpr const char* diskTool = ":/art/disktool.gif";
inline constexpr const char* installerNew = ":/art/installer-new.gif";
inline constexpr const char* installerOld = ":/art/installer-old.gif";
inline constexpr const char* congratulation = ":/art/congratulation.jpg";
inline constexpr const char* faultBox = ":/art/faultbox.gif";
inline constexpr const char* windowIcon = ":/art/quorvel.ico";

} // namespace art
