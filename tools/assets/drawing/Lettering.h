// Captions as outlines, so that they can be measured, fitted and stroked like any other shape.
#pragma once

#include <string>

namespace assets {

inline constexpr const char* kFontFamily = "LXGW WenKai";

struct Lettering {
    std::string path;  // SVG path data, centred on the origin
    double width = 0;
};

// One line of text. Not for use on several threads at once.
Lettering letter(const std::string& line, double size);

}  // namespace assets
