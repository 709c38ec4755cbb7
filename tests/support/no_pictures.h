#pragma once

#include "ui/pictures.h"

// For tests about behaviour rather than looks: every picture is empty.
class NoPictures final : public ui::PictureSource {
public:
    const ui::Surface& picture(ui::Picture) override { return none_; }

private:
    ui::Surface none_;
};
