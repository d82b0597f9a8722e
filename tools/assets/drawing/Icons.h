// The icon set: SVG fragments by name, each in a square of 32.
#pragma once

#include <map>

#include "assets/FileIo.h"
#include "assets/recipe/Clause.h"

namespace assets {

class Icons {
public:
    static constexpr double kSide = 32;

    explicit Icons(const Path& file);

    const std::string& body(const std::string& name, const Clause& place) const;

private:
    std::map<std::string, std::string> bodies_;
};

}  // namespace assets
