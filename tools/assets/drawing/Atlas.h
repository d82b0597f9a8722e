// Pictures packed into one texture.
#pragma once

#include <vector>

#include "assets/FileIo.h"
#include "assets/drawing/Picture.h"

namespace assets {

class Atlas {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    // Pictures that look the same share their place. `origin` is named when they do not fit.
    Atlas(std::vector<Picture> pictures, const std::string& origin);

    const std::vector<Picture>& pictures() const { return pictures_; }
    Place place(size_t index) const { return places_[index]; }
    int width() const { return width_; }
    int height() const { return height_; }

    void writePng(const Path& file) const;

private:
    // Returns the height that it needs.
    int packInto(int width);

    std::vector<Picture> pictures_;
    std::vector<size_t> distinct_;  // tallest first
    std::vector<Place> places_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace assets
