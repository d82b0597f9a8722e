// A small arrow at the foot of a scroll view that tells a child there is more to read below. It goes while the end is
// in view and comes back when the text is scrolled up again.
#pragma once

class ScrollView;

// Put on the view's parent, under the view's lower right corner. Nothing shows for content that fits.
void addScrollHint(ScrollView* view);
