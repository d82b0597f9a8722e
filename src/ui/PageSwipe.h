// A swipe that turns the pages of a screen: on its release, a finger that started on `area` and went more sideways
// than up or down, by more than 120 points, turns one page back (to the right) or on (to the left). A second finger
// spoils the swipe of the first. The listener sits on `holder` and lets every touch through to what lies below.
#pragma once

#include <functional>

class Node;

// `turn` hears -1 for the page before and 1 for the next one.
void addPageSwipe(Node* holder, Node* area, std::function<void(int step)> turn);
