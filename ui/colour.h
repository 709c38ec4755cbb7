#pragma once

#include <cstdint>

// Colours are 32-bit values as the desktop writes them: 0x00BBGGRR for a
// literal colour (red in the low byte), or 0x800000nn for the desktop's
// system colour number nn. System colours resolve through the classic
// scheme below on every platform, because the pictures the show lays its
// controls over are painted in that scheme and any other palette would
// leave seams around them.

namespace ui {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

class Colour {
public:
    constexpr explicit Colour(std::uint32_t value) : value_(value) {}

    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystem() const { return (value_ & 0xFF000000u) == 0x80000000u; }
    constexpr bool operator==(const Colour&) const = default;

    constexpr Rgb rgb() const
    {
        if (isSystem())
            return systemRgb(value_ & 0xFFu);
        return {std::uint8_t(value_ & 0xFF), std::uint8_t((value_ >> 8) & 0xFF),
                std::uint8_t((value_ >> 16) & 0xFF)};
    }

private:
    static constexpr Rgb systemRgb(std::uint32_t index)
    {
        switch (index) {
        case 2: return {0x00, 0x00, 0x80};  // active title bar
        case 3: return {0x80, 0x80, 0x80};  // inactive title bar
        case 5: return {0xFF, 0xFF, 0xFF};  // window background
        case 8: return {0x00, 0x00, 0x00};  // window text
        case 9: return {0xFF, 0xFF, 0xFF};  // active title bar's text
        case 15: return {0xC0, 0xC0, 0xC0}; // button face
        case 16: return {0x80, 0x80, 0x80}; // button shadow
        case 17: return {0x80, 0x80, 0x80}; // greyed text
        case 18: return {0x00, 0x00, 0x00}; // button text
        case 19: return {0xC0, 0xC0, 0xC0}; // inactive title bar's text
        case 20: return {0xFF, 0xFF, 0xFF}; // button highlight
        case 21: return {0x00, 0x00, 0x00}; // 3D dark shadow
        case 22: return {0xDF, 0xDF, 0xDF}; // 3D light
        default: return {0xC0, 0xC0, 0xC0};
        }
    }

    std::uint32_t value_;
};

namespace colours {
inline constexpr Colour activeTitle{0x80000002};
inline constexpr Colour inactiveTitle{0x80000003};
inline constexpr Colour activeTitleText{0x80000009};
inline constexpr Colour inactiveTitleText{0x80000013};
inline constexpr Colour windowBackground{0x80000005};
inline constexpr Colour windowText{0x80000008};
inline constexpr Colour buttonFace{0x8000000F};
inline constexpr Colour buttonShadow{0x80000010};
inline constexpr Colour buttonText{0x80000012};
inline constexpr Colour buttonHighlight{0x80000014};
inline constexpr Colour darkShadow{0x80000015};
inline constexpr Colour light{0x80000016};
} // namespace colours

} // namespace ui
