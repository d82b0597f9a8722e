// A small arrow at the foot of a scroll view that tells a child there is more to read below. It goes while the end is
// in view and comes back when the text is scrolled up again.
#pragma once

#include "engine/base/Geometry.h"

class ScrollView;

// Put on the view's parent, under the view's lower right corner, or moved from there by `nudge` where something else
// stands at the corner; where a box is drawn around the view (a well, a hollow) with its foot just under the view's,
// the arrow stands under that foot rather than across its rim. Where the panel that holds the view leaves no room
// beneath it, or a word, a button or the edge of a picture of the screen stands there, the arrow stands inside that
// corner instead, on the end of the rows. Nothing shows for content that fits, nor while the button to the next row
// (`kNextRowPicture`) shows in the strip under the view: that button already says that there is more below.
void addScrollHint(ScrollView* view, Vec2 nudge = {});
