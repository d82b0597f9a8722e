// A finished drawing that has not been turned into pixels yet.
#pragma once

#include <cmath>
#include <string>

#include "assets/recipe/Numbers.h"

namespace assets {

struct Picture {
    std::string name;
    std::string origin;
    Box size;
    double density = 1;     // pixels per design unit
    std::string body;       // SVG elements around the picture's centre
    int reducedBy = 0;      // for a copy of a loose picture with 1/reducedBy of its width and height; 0 for none
    bool hasWords = false;  // lettering is drawn in it, which a person reads as words

    int pixelWidth() const { return std::max(1, static_cast<int>(std::lround(size.width * density))); }
    int pixelHeight() const { return std::max(1, static_cast<int>(std::lround(size.height * density))); }
    std::string svg() const;
};

}  // namespace assets
