// Rebuilds a story's pages from its layout: all of them alive for the player, or the first one still for a cover.
#pragma once

#include <functional>

#include "items/StoryLayout.h"
#include "model/records/StoryInfo.h"

// An id's row, or an empty record when there is none.
using ItemInfoOf = std::function<Record::ItemInfo(int itemId)>;

namespace Global {

// Adds the items and the captions to `parent`. Only with `wholeStrip` are the items started and handed back.
ItemList analyzeStoryInfo(Node* parent, std::string_view layout, int zBase, bool wholeStrip,
                          const ItemInfoOf& itemInfoOf, int designResolution, StoryType storyType,
                          std::string_view imageBookInfo);
// The still first page, on a sprite of the story's background at full size.
void addFirstPage(Node* background, const Record::StoryInfo& story);

// Looks in the catalogue or, for a picture-book story, in its book. A book that is not on the device has no rows.
ItemInfoOf itemInfoSourceOf(const Record::StoryInfo& story);
// What follows the tab of a story's imageBookInfo.
std::string imageBookFolderOf(std::string_view imageBookInfo);

}  // namespace Global
