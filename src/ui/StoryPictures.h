// The pictures that stand for a story in lists, covers and players.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace Global {

// The first background's file when the id has none.
std::string getStoryBgPath(int storyBgId);
// A background as lists show it: the size of the picture, but drawn from a copy of a third of its width and height.
Sprite* makeStoryBgThumbnail(int storyBgId);
// Adds the background's thumbnail at the parent's origin, stretched to `boxSize`. `withIceFrame` puts the sky behind
// it.
Sprite* setStoryBgSp(Node* parent, int storyBgId, bool withIceFrame, Size boxSize);
// The frame name of one of the default covers.
std::string getRandomCover();
// Puts a badge into the anchor's top right corner when `time` is at most three days old. `parent` may be the anchor.
void addNewSp(Node* parent, Node* anchor, std::string_view time);

}  // namespace Global
