// The icon set: SVG fragments by name, each in a square of 32, and the emoji that they draw.
#pragma once

#include <map>

#include "assets/FileIo.h"
#include "assets/drawing/Picture.h"
#include "assets/recipe/Clause.h"

namespace assets {

class Icons {
public:
    static constexpr double kSide = 32;

    explicit Icons(const Path& file);

    const std::string& body(const std::string& name, const Clause& place) const;
    // The icon of each emoji by its code points in lower-case hex, joined by "-", without variation selectors: from
    // "chars.json" beside the set, when it is there.
    const std::map<std::string, std::string>& emoji() const { return emoji_; }

    // The part of its square that an icon covers.
    struct Ink {
        Box size;
        double centerX = 0, centerY = 0;
    };
    Ink ink(const std::string& name, const Clause& place) const;

private:
    std::map<std::string, std::string> bodies_;
    std::map<std::string, std::string> emoji_;
    mutable std::map<std::string, Ink> inks_;
};

}  // namespace assets
