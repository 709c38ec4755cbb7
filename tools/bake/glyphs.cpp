// Reads the two strikes the show draws its texts in (13 and 16 pixels high)
// from the "MS Sans Serif" bitmap face and writes them as C++ glyph tables,
// so that the program carries its texts' pixels and needs no font file, no
// FreeType and no font configuration when it runs.
//
//   bake_glyphs FACE.ttf OUTPUT.cpp

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int cellHeights[] = {13, 16};

struct Baked {
    int left = 0;
    int top = 0;
    int advance = 0;
    int width = 0;
    int rows = 0;
    std::size_t first = 0;
};

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "bake_glyphs: %s\n", message.c_str());
    std::exit(1);
}

// Loads glyph `index` of the selected strike as one bit a pixel, one word a
// row, bit x for column x.
Baked bake(FT_Face face, FT_UInt index, std::vector<std::uint32_t>& rows)
{
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        die("cannot load glyph " + std::to_string(index));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width > 32)
        die("a glyph wider than 32 pixels");
    Baked g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.width = static_cast<int>(bitmap.width);
    g.rows = static_cast<int>(bitmap.rows);
    g.first = rows.size();
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char* in = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint32_t word = 0;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            const bool set = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (in[x / 8] & (0x80 >> (x % 8))) != 0
                                                                     : in[x] >= 128;
            if (set)
                word |= 1u << x;
        }
        rows.push_back(word);
    }
    return g;
}

void writeGlyph(std::ostream& out, const Baked& g)
{
    out << "    {" << g.left << ", " << g.top << ", " << g.advance << ", " << g.width << ", " << g.rows << ", "
        << g.first << "},\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        die("usage: bake_glyphs FACE.ttf OUTPUT.cpp");
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        die("cannot start FreeType");
    if (FT_New_Face(library, argv[1], 0, &face) != 0)
        die(std::string("cannot read the face ") + argv[1] + " (Debian package fonts-wine)");

    std::ostringstream out;
    out << "// Written by tools/bake from " << face->family_name << ". Do not edit.\n"
        << "#include \"ui/glyphs.h\"\n\nnamespace ui::glyphs {\nnamespace {\n\n";
    std::string strikes;
    for (const int height : cellHeights) {
        int strike = -1;
        int ascent = 0;
        for (int i = 0; i < face->num_fixed_sizes && strike < 0; ++i) {
            if (FT_Select_Size(face, i) != 0)
                continue;
            const FT_Size_Metrics& m = face->size->metrics;
            const int a = static_cast<int>(m.ascender >> 6);
            if (a - static_cast<int>(m.descender >> 6) == height) {
                strike = i;
                ascent = a;
            }
        }
        if (strike < 0)
            die("the face has no " + std::to_string(height) + "-pixel strike");

        std::vector<std::uint32_t> rows;
        std::vector<Baked> glyphs;
        for (FT_ULong c = 0; c < 256; ++c)
            glyphs.push_back(bake(face, FT_Get_Char_Index(face, c), rows));
        const Baked missing = bake(face, 0, rows);

        const std::string name = "strike" + std::to_string(height);
        out << "constexpr std::uint32_t " << name << "Rows[] = {";
        for (std::size_t i = 0; i < rows.size(); ++i)
            out << (i % 8 == 0 ? "\n    " : " ") << "0x" << std::hex << rows[i] << std::dec << "u,";
        out << "\n};\n\nconstexpr Glyph " << name << "Glyphs[] = {\n";
        for (const Baked& g : glyphs)
            writeGlyph(out, g);
        out << "};\n\nconstexpr Glyph " << name << "Missing = ";
        out << "{" << missing.left << ", " << missing.top << ", " << missing.advance << ", " << missing.width << ", "
            << missing.rows << ", " << missing.first << "};\n\n";
        strikes += "    Strike{" + std::to_string(height) + ", " + std::to_string(ascent) + ", " + name + "Glyphs, " +
                   name + "Rows, &" + name + "Missing},\n";
    }
    out << "} // namespace\n\nconst Strike strikes[] = {\n" << strikes << "};\n\n} // namespace ui::glyphs\n";

    FT_Done_Face(face);
    FT_Done_FreeType(library);

    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    if (!file.flush())
        die(std::string("cannot write ") + argv[2]);
    return 0;
}
