// Decodes every picture art/pictures.list names and writes them as C++
// tables (ui/picture_tables.h), so that the program carries its pictures'
// pixels and no platform decodes a picture when it runs.
//
//   bake_pictures LIST OUTPUT.cpp DEPFILE
//
// The files are found beside the list. DEPFILE names every file read, so
// the build bakes anew when any of them changes.

#include "decode.h"

#include "art/picture_list.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

bake::Decoded decode(const fs::path& file)
{
    const std::string kind = file.extension().string();
    if (kind == ".gif")
        return bake::decodeGif(file.string());
    if (kind == ".jpg" || kind == ".jpeg")
        return bake::decodeJpeg(file.string());
    if (kind == ".png")
        return bake::decodePng(file.string());
    if (kind == ".ico")
        return bake::decodeIco(file.string());
    throw std::runtime_error("no reader for a " + kind + " file");
}

template <typename Value>
void writeArray(std::ostream& out, const char* type, const std::string& name, const std::vector<Value>& values,
                const char* format, int perLine)
{
    out << "constexpr " << type << ' ' << name << "[] = {";
    char number[16];
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::snprintf(number, sizeof number, format, static_cast<unsigned>(values[i]));
        out << (i % perLine == 0 ? "\n    " : " ") << number << ',';
    }
    out << "\n};\n";
}

// The table's name in the generated code: the list's name, lower camel case.
std::string variable(const std::string& name)
{
    std::string v = name;
    v[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(v[0])));
    return v;
}

// A path as a Makefile rule writes it.
std::string escaped(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        out += c == '$' ? "$$" : std::string(1, c);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: bake_pictures LIST OUTPUT.cpp DEPFILE\n", stderr);
        return 2;
    }
    const fs::path list = fs::absolute(argv[1]);
    std::ostringstream out;
    std::string depends = escaped(argv[2]) + ": " + escaped(list.string());
    std::string cases;
    try {
        out << "// Written by tools/bake from art/pictures.list. Do not edit.\n"
            << "#include \"ui/picture_tables.h\"\n\nnamespace ui::pictures {\nnamespace {\n\n";
        for (const art::ListedPicture& picture : art::readPictureList(list.string())) {
            const fs::path file = list.parent_path() / picture.file;
            depends += " \\\n  " + escaped(file.string());
            bake::Decoded decoded;
            try {
                decoded = decode(file);
            } catch (const std::exception& error) {
                throw std::runtime_error(file.string() + ": " + error.what());
            }
            const std::string name = variable(picture.name);
            std::string tables;
            if (decoded.palette.empty()) {
                writeArray(out, "Pixel", name + "Pixels", decoded.pixels, "0x%08xu", 8);
                tables = name + "Pixels, nullptr, nullptr";
            } else {
                writeArray(out, "Pixel", name + "Palette", decoded.palette, "0x%08xu", 8);
                writeArray(out, "std::uint8_t", name + "Indices", decoded.indices, "%u", 24);
                tables = "nullptr, " + name + "Palette, " + name + "Indices";
            }
            out << "constexpr Baked " << name << "{" << decoded.width << ", " << decoded.height << ", " << tables
                << ", \"" << picture.file << "\"};\n\n";
            cases += "    case Picture::" + picture.name + ": return " + name + ";\n";
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake_pictures: %s\n", error.what());
        return 1;
    }
    // Without a default, a picture of the model that the list leaves out
    // stops the build here (-Werror=switch), and one the model does not
    // know stops it at its case.
    out << "constexpr Baked none{};\n\n} // namespace\n\nconst Baked& of(Picture which)\n{\n"
        << "    switch (which) {\n    case Picture::None: return none;\n"
        << cases << "    }\n    return none;\n}\n\n} // namespace ui::pictures\n";

    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    std::ofstream depfile(argv[3], std::ios::binary);
    depfile << depends << '\n';
    if (!file.flush() || !depfile.flush()) {
        std::fprintf(stderr, "bake_pictures: cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
