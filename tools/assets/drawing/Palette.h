// Colours as recipes write them: a name or #RRGGBB, then any of "+N" (lighter), "-N" (darker) and "@N" (opacity), in
// percent.
#pragma once

#include <map>

#include "assets/recipe/Clause.h"

namespace assets {

struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;

    std::string css() const;
};

class Palette {
public:
    // From "color NAME VALUE".
    void define(const Clause& clause);
    Color color(std::string_view text, const Clause& place) const;

private:
    std::map<std::string, Color, std::less<>> colors_{{"white", {1, 1, 1}}, {"black", {}}, {"none", {0, 0, 0, 0}}};
};

}  // namespace assets
