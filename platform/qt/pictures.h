#pragma once

#include "ui/pictures.h"

#include <QString>

#include <array>
#include <optional>

// The show's pictures, decoded with Qt's image readers from the files the
// program embeds, each the first time it is asked for.

namespace platform::qt {

using namespace ui;

QString resourcePath(const char* file);

class Pictures final : public PictureSource {
public:
    const Surface& picture(Picture which) override;

private:
    std::array<std::optional<Surface>, 8> decoded_;
};

// Any image file as a surface; empty if it cannot be read.
Surface decode(const QString& path);

} // namespace platform::qt
