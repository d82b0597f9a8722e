// What a person would see wrong with the text of the frame on screen, found from the drawn pixels and the node tree:
// a label cut by what clips it or by its own box, or running off the screen; a label over another label or a button;
// text too faint against what is really drawn behind it; a line broken inside a word that would have fitted on the
// next line.
//
// Only what stands still is looked at: a node that is moving, fading or growing, or lies in such a node, waits for a
// later frame. What the app covers by design is let be: the toast and the guide's cover over the screen, and a rolling
// label's own scroll.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace Looks {

enum class Kind { Cut, Overlap, Contrast, LineBreak };

struct Finding {
    Kind kind = Kind::Cut;
    std::string screen;  // The registered screen that the label belongs to, or the running scene's class.
    std::string text;
    Rect box;          // The label's, in window coordinates.
    std::string what;  // What is wrong, in a few words.
};

// The frame of the running scene and the overlay as they stand now. It draws them several times, and steps nothing.
std::vector<Finding> inspect();

std::string_view nameOf(Kind kind);
// One line: the screen, the kind, the text and its box, and what is wrong.
std::string describe(const Finding& finding);

// The lowest contrast allowed for text of this size in pixels: 4.5, or 3 from 36 px.
double contrastNeeded(float pixelSize);
// Between two colours by their relative luminance, from 1 to 21.
double contrastRatio(double luminance, double otherLuminance);

}  // namespace Looks
