// The text in which a picture story keeps its pages: "12,640,300,3,100/331,2500,420,5,80,move/10001,960,250,Hello".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/Item.h"

struct StoryLayout {
    // The tag of the edit box inside a caption box.
    static constexpr int kCaptionFieldTag = 10;
    // The wide characters that a caption box takes, as its edit box counts them: a letter takes half of one. A longer
    // caption in a layout is cut to this, "..." included.
    static constexpr int kCaptionMaxLength = 18;

    struct ItemRecord {
        int itemId = 0;
        Vec2 position;
        int zOrder = 0;
        int trimPercent = 100;
        std::string animationName;  // Empty when there is none.

        bool operator==(const ItemRecord&) const = default;
    };

    struct CaptionRecord {
        int boxIndex = 0;  // From 0. It is not checked against the number of pages.
        Vec2 position;     // The middle of the box.
        std::string text;

        bool operator==(const CaptionRecord&) const = default;
    };

    // Layouts come from other users too, so a record that is malformed is left out. Positions are as they were stored.
    // A layout far larger than the editor writes is not read at all, and items beyond a bound are left out.
    static StoryLayout parse(std::string_view text);

    std::vector<ItemRecord> items;
    std::vector<CaptionRecord> captions;
};

namespace Global {

// Writes the layout of a canvas. There is a caption box for each page; hidden and empty ones are left out.
std::string getStoryInfo(const ItemList& items, const std::vector<Strong<Node>>& captionBoxes);

// The index into AppConstants::kStoryResolutions that a story saved now is stamped with.
int getStoryDesignResolution();
// From a story's resolution to the current one.
Vec2 getItemPosByDesignResolution(Vec2 position, int designResolution);

}  // namespace Global
