// Shortens a name or a title to the room that it has.
#pragma once

#include <string>

namespace Global {

// `text`, or as much of it as fits into `maxWidth` in the app's font with "..." behind it. `isCut` tells which.
std::string getSubText(const std::string& text, float fontSize, float maxWidth, bool* isCut = nullptr);

}  // namespace Global
