// Reads art/pictures.list, the one list of the program's pictures: each
// picture's name in the model and its file, relative to the list's folder.
// Blank lines and lines starting with '#' are left out.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

struct ListedPicture {
    std::string name;
    std::string file;
};

inline std::vector<ListedPicture> readPictureList(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<ListedPicture> pictures;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        ListedPicture picture;
        if (!(words >> picture.name) || picture.name.front() == '#')
            continue;
        std::string extra;
        if (!(words >> picture.file) || words >> extra)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected NAME FILE");
        for (const ListedPicture& seen : pictures)
            if (seen.name == picture.name || seen.file == picture.file)
                throw std::runtime_error(path + ":" + std::to_string(number) + ": " + picture.name + " or " +
                                         picture.file + " is listed twice");
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace art
