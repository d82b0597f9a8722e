// What stories are made from.
#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// Something that can be placed on a page.
struct ItemInfo {
    int itemId = 0;
    std::string itemText;
    ItemKind kind = ItemKind::Still;
    std::vector<int> storyBgIdList;  // The backgrounds that it belongs to.
    std::vector<int> partIdList;     // The part animations that it is built from.
    int rowFlag = 0;
    int isDepthScale = 0;  // 1: it shrinks towards the top of the page.
    int moveMode = 0;      // How it moves by itself in playback.
    int walkScale = 0;     // A picture-book item's horizontal scale while it walks.

    bool operator==(const ItemInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("itemId", self.itemId);
        field("itemText", self.itemText, TextLimit::kServerText);
        field("kind", self.kind);
        field("storyBgIdList", self.storyBgIdList);
        field("partIdList", self.partIdList);
        field("rowFlag", self.rowFlag);
        field("isDepthScale", self.isDepthScale);
        field("moveMode", self.moveMode);
        field("walkScale", self.walkScale);
    }
};

// A background.
struct StoryBgInfo {
    int storyBgId = 0;
    std::string bgText1;
    std::string bgText2;
    int hasCloud = 0;
    int bgFlag = 0;

    bool operator==(const StoryBgInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyBgId", self.storyBgId);
        field("bgText1", self.bgText1, TextLimit::kServerText);
        field("bgText2", self.bgText2, TextLimit::kServerText);
        field("hasCloud", self.hasCloud);
        field("bgFlag", self.bgFlag);
    }
};

// A book of the bookshelf.
struct ReadStoryInfo {
    int readId = 0;
    std::string title;
    std::string fileId;  // Names its file or folder.
    int isCharge = 0;
    ReadStoryType type = ReadStoryType::Text;
    int price = 0;
    CoinType coinType = CoinType::Star;
    int isVipDiscount = 0;
    int discountPrice = 0;

    bool operator==(const ReadStoryInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("readId", self.readId);
        field("title", self.title, TextLimit::kServerText);
        field("fileId", self.fileId, TextLimit::kKey);
        field("isCharge", self.isCharge);
        field("type", self.type);
        field("price", self.price);
        field("coinType", self.coinType);
        field("isVipDiscount", self.isVipDiscount);
        field("discountPrice", self.discountPrice);
    }
};

}  // namespace Record
