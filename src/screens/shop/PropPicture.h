// The picture of what a shop prop is, on its plate: a capacity's symbol, an item or a background of a pack, a
// background, a book's title or cover, a story set's cover. The shop's list and the gift pack show it alike.
#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/Sprite.h"
#include "model/UserInfo.h"
#include "ui/Palette.h"

namespace PropPicture {

// The catalogue's record of an item, for a pack's picture.
using ItemLookup = std::function<UserInfo::ItemInfo(int itemId)>;

// Adds the picture to the plate, below its name, and gives it back; null where the prop has none. A picture that
// stands alone makes the plate's own face clear. `book` is the record of a book prop, null while it is unknown.
Node* add(Sprite* plate, const UserInfo::PropInfo& prop, const UserInfo::ReadStoryInfo* book, const ItemLookup& lookUp);

// The name across the top of a plate, at the height `y`: its yellow words on a dark board, which stays when the plate's
// face is made clear. Gives back the board, which carries the name when it moves.
Node* addName(Node* plate, std::string_view name, const TextStyle& style, float y);

}  // namespace PropPicture
