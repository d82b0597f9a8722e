// Overviews for looking at the art.
#pragma once

#include "assets/Art.h"

namespace assets {

// Shows what matches a pattern by its name, its sheet or its recipe file, no larger than `cell` pixels each.
// A skeleton appears in its setup pose or, with `showsMotion`, as a row for each animation. Returns the count.
int writeContactSheet(const Art& art, const std::vector<std::string>& patterns, int cell, bool showsMotion,
                      const Path& file);

}  // namespace assets
