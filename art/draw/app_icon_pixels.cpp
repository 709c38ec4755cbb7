// The application icon's small sizes, a pixel at a time. Each letter is one
// pixel; the key below gives its colour. Ten colours in all: black for the
// outlines, the classic look's three greys and white for the disc and its
// rim, and the emblem's six stripes (the leaf is green).

#include "app_icon.h"

#include "classic.h"
#include "emblem.h"

#include <QRgb>

#include <array>
#include <span>
#include <stdexcept>
#include <string>

namespace drawart {

namespace {

// Maps one key letter of the pixel art to its colour. The greys and stripe colours are taken from
// classic.h and emblem.h rather than written out here, so the small icons follow any change to the
// scheme or the emblem. Letters are case sensitive: 'g' and 'G' are different colours.
QRgb colourOf(char key)
{
    switch (key) {
    // Alpha zero, so the panel behind the icon shows through round the disc.
    case '.': return 0x00000000; // transparent
    case 'K': return 0xFF000000; // outline
    case 'W': return classic::highlight;
    case 'g': return classic::buttonFace;
    case 'd': return classic::shadow;
    // The keys follow the order of emblemStripes. Index 0 is also the leaf's colour, so 'G' marks
    // both the leaf and the top stripe.
    case 'G': return emblemStripes[0];
    case 'Y': return emblemStripes[1];
    case 'O': return emblemStripes[2];
    case 'R': return emblemStripes[3];
    case 'P': return emblemStripes[4];
    case 'B': return emblemStripes[5];
    }
    // Every case above returns, so only a letter missing from the key gets here. A typo in a row
    // therefore stops the drawing rather than leaving a wrong pixel.
    throw std::runtime_error(std::string("no colour for the pixel key '") + key + "'");
}

// At 16 pixels every stripe is one row and the emblem keeps a black
// outline of its own, so it reads as an apple rather than a blot of
// colours; its leaf is two pixels.
constexpr std::array<const char*, 16> icon16 = {
    ".....KKKKKK.....",
    "...KKWWWWWWKK...",
    "..KWWgggggKGKK..",
    ".KWggggggKGKggK.",
    ".KWggKKKgKKKKgK.",
    "KWggKGGGKGGGGKdK",
    "KWggKGGGGGGGGKdK",
    "KWgKYYYYYYYYKgdK",
    "KWgKOOOOOOOKggdK",
    "KWgKRRRRRRRRKgdK",
    "KWgKPPPPPPPPPKdK",
    ".KggKBBBKBBBKdK.",
    ".KgggKKKgKKKgdK.",
    "..KggggggggddK..",
    "...KKddddddKK...",
    ".....KKKKKK.....",
};

// Like each table, this one must have exactly as many rows as characters in a row. fromKeys checks
// this only when the icon is built, not at compile time.
constexpr std::array<const char*, 24> icon24 = {
    ".........KKKKKK.........",
    ".......KKWWWWWWKK.......",
    ".....KKWWggggggWWKK.....",
    "....KWWggggggggKKggK....",
    "...KWgggggggggKGGKggK...",
    "..KWgggggggggKGGKggggK..",
    "..KWggggggggKGGKgggggK..",
    ".KWggggKKKgggKKKgggggdK.",
    ".KWgggKGGGKKKGGGKKgggdK.",
    "KWgggKGGGGGGGGGGGGKgggdK",
    "KWgggKYYYYYYYYYYYYKgggdK",
    "KWgggKYYYYYYYYYYYKggggdK",
    "KWgggKOOOOOOOOOKKgggggdK",
    "KWgggKOOOOOOOOOKggggggdK",
    "KWgggKRRRRRRRRRRKKggggdK",
    ".KWggKRRRRRRRRRRRRKggdK.",
    ".KWggKPPPPPPPPPPPPKggdK.",
    "..KgggKPPPPPPPPPPPKgdK..",
    "..KgggKBBBBBBBBBBKggdK..",
    "...KgggKBBBKKBBBKggdK...",
    "....KgggKKKggKKKgddK....",
    ".....KKddggggggddKK.....",
    ".......KKddddddKK.......",
    ".........KKKKKK.........",
};

// A row of the wrong length here shows up only as the exception from fromKeys, the first time size
// 32 is asked for.
constexpr std::array<const char*, 32> icon32 = {
    ".............KKKKKK.............",
    "..........KKKWWWWWWKKK..........",
    "........KKWWWggggggWWWKK........",
    "......KKWWggggggggggggWgKK......",
    ".....KWWgggggggggggKKgggggK.....",
    "....KWgggggggggggKKGGKgggggK....",
    "...KWgggggggggggKGGGKgggggggK...",
    "...KWggggggggggKGGGKggggggggK...",
    "..KWgggggggggggKGGKggggggggggK..",
    "..KWgggggKKKKKggKKKKKKKgggggdK..",
    ".KWggggKKGGGGGKKKKGGGGGKKggggdK.",
    ".KWgggKGGGGGGGGGGGGGGGGGGKgggdK.",
    ".KWggKGGGGGGGGGGGGGGGGGGGKgggdK.",
    "KWgggKYYYYYYYYYYYYYYYYYYYKggggdK",
    "KWgggKYYYYYYYYYYYYYYYYYYKgggggdK",
    "KWgggKYYYYYYYYYYYYYYYYKKggggggdK",
    "KWgggKOOOOOOOOOOOOOOOKggggggggdK",
    "KWgggKOOOOOOOOOOOOOOOKggggggggdK",
    "KWgggKOOOOOOOOOOOOOOOKggggggggdK",
    ".KWggKRRRRRRRRRRRRRRRRKKgggggdK.",
    ".KWggKRRRRRRRRRRRRRRRRRRKggggdK.",
    ".KWggKRRRRRRRRRRRRRRRRRRRKgggdK.",
    "..KWgKPPPPPPPPPPPPPPPPPPPKggdK..",
    "..KgggKPPPPPPPPPPPPPPPPPPKggdK..",
    "...KggKPPPPPPPPPPPPPPPPPKggdK...",
    "...KgggKBBBBBBBBBBBBBBBBKggdK...",
    "....KgggKBBBBBBBBBBBBBBKggdK....",
    ".....KgggKBBBBBKKBBBBBKgddK.....",
    "......KKgdKKKKKggKKKKKddKK......",
    "........KKdddggggggdddKK........",
    "..........KKKddddddKKK..........",
    ".............KKKKKK.............",};

// At 48 pixels the design of the 32, a pixel of outline round the emblem
// and two of rim round the disc.
constexpr std::array<const char*, 48> icon48 = {
    ".....................KKKKKK.....................",
    ".................KKKKWWWWWWKKKK.................",
    "..............KKKWWWWWWWWWWWWWWKKK..............",
    "............KKWWWWWWWggggggWWWWWWWKK............",
    "...........KWWWWWggggggggggggggWWWWWK...........",
    ".........KKWWWWggggggggggggggggggWWWWKK.........",
    "........KKWWWgggggggggggggggKKgggggWWWKK........",
    ".......KWWWWgggggggggggggggKGGKgggggWWggK.......",
    "......KWWWggggggggggggggggKGGGKggggggggggK......",
    ".....KKWWggggggggggggggggKGGGGKggggggggggKK.....",
    ".....KWWggggggggggggggggKGGGGGKgggggggggggK.....",
    "....KWWWgggggggggggggggKGGGGGKgggggggggggggK....",
    "...KWWWggggggggggggggggKGGGGGKggggggggggggggK...",
    "...KWWgggggggggggggggggKGGGGKgggggggggggggggK...",
    "..KWWWgggggggggggggggggKGGKKggggggggggggggggdK..",
    "..KWWggggggggggKKKKKKKggKKKKKKKKKggggggggggddK..",
    "..KWWgggggggggKGGGGGGGKggKGGGGGGGKgggggggggddK..",
    ".KWWgggggggggKGGGGGGGGGKKGGGGGGGGGKgggggggggddK.",
    ".KWWggggggggKGGGGGGGGGGGGGGGGGGGGGGKggggggggddK.",
    ".KWWgggggggKYYYYYYYYYYYYYYYYYYYYYYYKggggggggddK.",
    ".KWWgggggggKYYYYYYYYYYYYYYYYYYYYYYYYKgggggggddK.",
    "KWWggggggggKYYYYYYYYYYYYYYYYYYYYYYYYKggggggggddK",
    "KWWgggggggKYYYYYYYYYYYYYYYYYYYYYYYYYKggggggggddK",
    "KWWgggggggKOOOOOOOOOOOOOOOOOOOOOOOOKgggggggggddK",
    "KWWgggggggKOOOOOOOOOOOOOOOOOOOOOOOOKgggggggggddK",
    "KWWgggggggKOOOOOOOOOOOOOOOOOOOOOOOKggggggggggddK",
    "KWWgggggggKOOOOOOOOOOOOOOOOOOOOOOOKggggggggggddK",
    ".KWWggggggKOOOOOOOOOOOOOOOOOOOOOOOOKggggggggddK.",
    ".KWWggggggKRRRRRRRRRRRRRRRRRRRRRRRRKggggggggddK.",
    ".KWWgggggggKRRRRRRRRRRRRRRRRRRRRRRRRKgggggggddK.",
    ".KWWgggggggKRRRRRRRRRRRRRRRRRRRRRRRRKgggggggddK.",
    "..KWWggggggKRRRRRRRRRRRRRRRRRRRRRRRRKggggggddK..",
    "..KWWggggggKPPPPPPPPPPPPPPPPPPPPPPPKgggggggddK..",
    "..KWWWggggggKPPPPPPPPPPPPPPPPPPPPPPKggggggdddK..",
    "...KWWggggggKPPPPPPPPPPPPPPPPPPPPPPKggggggddK...",
    "...KgggggggggKPPPPPPPPPPPPPPPPPPPPKggggggdddK...",
    "....KgggggggggKPPPPPPPPPPPPPPPPPPKggggggdddK....",
    ".....KggggggggKBBBBBBBBBBBBBBBBBBKggggggddK.....",
    ".....KKggggggggKBBBBBBBBBBBBBBBBKggggggddKK.....",
    "......KgggggggggKBBBBBBBBBBBBBBKggggggdddK......",
    ".......KgggggggggKKBBKKKKKKBBKKgggggddddK.......",
    "........KKggdggggggKKggggggKKggggggdddKK........",
    ".........KKdgddggggggggggggggggggddddKK.........",
    "...........KdddddggggggggggggggdddddK...........",
    "............KKdddddddggggggdddddddKK............",
    "..............KKKddddddddddddddKKK..............",
    ".................KKKKddddddKKKK.................",
    ".....................KKKKKK.....................",
};

// Builds the image from one table. The side length is the number of rows, so a table must be
// square. Each row is measured before its pixels are read. A row of the wrong length throws,
// naming the row and the size: a 47-character row 5 in the 48 table gives "row 5 of the 48-pixel
// icon is not 48 pixels long".
QImage fromKeys(std::span<const char* const> rows)
{
    const int size = int(rows.size());
    // ARGB32 keeps each colour's alpha, so the transparent corners survive into the icon. The
    // image is not filled first, because the loop below sets every pixel.
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        // char_traits length counts up to the terminating null, so the rows must be plain C
        // strings. Checking the length before indexing keeps rows[y][x] from reading past the end
        // of a short row.
        if (std::char_traits<char>::length(rows[size_t(y)]) != size_t(size)) {
            throw std::runtime_error("row " + std::to_string(y) + " of the " + std::to_string(size)
                                     + "-pixel icon is not " + std::to_string(size) + " pixels long");
        }
        for (int x = 0; x < size; ++x) {
            // No painter, scaling or antialiasing is involved, so each key letter becomes exactly
            // one hard-edged pixel of its colour.
            icon.setPixel(x, y, colourOf(rows[size_t(y)][x]));
        }
    }
    return icon;
}

} // namespace

// Only the four hand-drawn sizes have tables. Any other size, 64 and up or a size not in
// appIconSizes, gets a default-constructed, null QImage, which drawAppIcon takes as the sign to
// draw from curves. The table is converted afresh on every call; nothing is cached.
QImage pixelAppIcon(int size)
{
    switch (size) {
    case 16: return fromKeys(icon16);
    case 24: return fromKeys(icon24);
    case 32: return fromKeys(icon32);
    case 48: return fromKeys(icon48);
    }
    return {};
}

} // namespace drawart
