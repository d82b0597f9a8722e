/*
 * Wraps a picture's body in a complete SVG document with the origin in its middle: a size of 200
 * by 100 starts at -100 -50.
 */
#include "assets/drawing/Picture.h"

#include <fmt/format.h>

namespace assets {

std::string Picture::svg() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{:g} {:g} {:g} {:g}" preserveAspectRatio="none">{}</svg>)",
                       pixelWidth(), pixelHeight(), -size.width / 2, -size.height / 2, size.width, size.height, body);
}

}  // namespace assets
