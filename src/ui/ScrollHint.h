// A small arrow at the foot of a scroll view that tells a child there is more to read below. It goes while the end is
// in view and comes back when the text is scrolled up again.
#pragma once

#include "engine/base/Geometry.h"

class ScrollView;

// Put on the view's parent, under the view's lower right corner, or moved from there by `nudge` where something else
// stands at the corner. Where the panel that holds the view leaves no room beneath it, or a word, a button or the edge
// of a picture of the screen stands there, the arrow stands inside that corner instead, on the end of the rows.
// Nothing shows for content that fits.
void addScrollHint(ScrollView* view, Vec2 nudge = {});
