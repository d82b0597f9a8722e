/*
 * Turns a stored layout into nodes under a given parent: items first, then captions on paper
 * plates. The same routine serves the whole strip, where items are set moving and returned, and
 * the still first page of a cover. The facts about an item come through a look-up function that
 * itemInfoSourceOf chooses, from the catalogue or from a picture book's own database.
 */
#include "items/StoryPages.h"

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "items/ImageBookItem.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"
#include "ui/Parts.h"

namespace {

constexpr TextStyle kCaptionOnPage = TextStyle{46, {69, 40, 0}}.left();
constexpr float kCaptionBoxWidth = 800;
constexpr int kCaptionZ = 101;
constexpr Vec2 kCaptionPlateMargin{22, 8};

Item* createItem(const Record::ItemInfo& info, int trimPercent, StoryType storyType, std::string_view imageBookInfo) {
    if (storyType == StoryType::Picture) return Item::create(info, trimPercent);
    // Other story types have no items to build, and the caller skips a null.
    if (storyType != StoryType::PictureBook) return nullptr;
    return ImageBookItem::create(info, trimPercent, Global::imageBookFolderOf(imageBookInfo));
}

}  // namespace

ItemList Global::analyzeStoryInfo(Node* parent, std::string_view layout, int zBase, bool wholeStrip,
                                  const ItemInfoOf& itemInfoOf, int designResolution, StoryType storyType,
                                  std::string_view imageBookInfo) {
    const auto [items, captions] = StoryLayout::parse(layout);
    ItemList started;
    for (const auto& record : items) {
        const Vec2 position = getItemPosByDesignResolution(record.position, designResolution);
        // In first-page mode, anything from the second page on is left out: with a window 1920
        // wide, x = 1920 already belongs to page 2.
        if (!wholeStrip && position.x >= kWinSize.width) continue;
        Item* item = createItem(itemInfoOf(record.itemId), record.trimPercent, storyType, imageBookInfo);
        if (!item) continue;
        parent->addChild(item, record.zOrder + zBase);
        item->setItemPosition(position);
        // getStoryInfo saves the landing position, so an item that has wandered off is still
        // stored where it was placed.
        item->setLandPos(position);
        // Items on a still page are neither started nor returned, so the list stays empty.
        if (!wholeStrip) continue;
        // Set before move, so that the choice is in place when the item starts.
        if (!record.animationName.empty()) item->setChooseAnimationName(record.animationName);
        item->move();
        started.emplace_back(item);
    }
    for (const auto& record : captions) {
        if (!wholeStrip && record.position.x >= kWinSize.width) continue;
        const Vec2 middle = getItemPosByDesignResolution(record.position, designResolution);
        Label* label = makeLabel(record.text, kCaptionOnPage);
        if (!record.text.empty()) {
            // Paper under the words, added first so that it lies beneath them at the same depth.
            const Size plate{label->getWidth() + 2 * kCaptionPlateMargin.x,
                             label->getHeight() + 2 * kCaptionPlateMargin.y};
            // The record holds the middle of an 800 wide box, and the text starts at its left
            // edge. With the middle at 960 and a label 300 wide, the words run from 560 to 860, so
            // the plate is centred on 710; being 344 wide, it reaches 22 beyond them on both
            // sides.
            const Vec2 centre = middle + Vec2{label->getWidth() / 2 - kCaptionBoxWidth / 2, 0};
            parent->add(makeNineSlice("captionplate.png", plate), centre, kCaptionZ);
        }
        parent->add(label, middle - Vec2{kCaptionBoxWidth / 2, 0}, kCaptionZ);
    }
    return started;
}

void Global::addFirstPage(Node* background, const Record::StoryInfo& story) {
    const auto catalogue = MySqlite::catalogue();  // Stays open for all of the look-ups.
    analyzeStoryInfo(background, story.storyInfo, 0, false, itemInfoSourceOf(story), story.designResolution, story.type,
                     story.imageBookInfo);
}

ItemInfoOf Global::itemInfoSourceOf(const Record::StoryInfo& story) {
    if (story.type != StoryType::PictureBook)
        return [](int itemId) { return MySqlite::catalogue()->getItemInfoById(itemId); };

    std::vector<Record::ItemInfo> rows;
    const std::string database = LocalFileLayout::bookDatabase(imageBookFolderOf(story.imageBookInfo));
    // Without a database the rows stay empty, and every look-up gives a blank record.
    if (!database.empty() && Files::exists(database)) rows = MySqlite::book(database)->getImageBookItemInfo();
    // The rows are read once and moved into the function, so it needs neither the story nor the
    // database afterwards.
    return [rows = std::move(rows)](int itemId) {
        const auto row = std::ranges::find(rows, itemId, &Record::ItemInfo::itemId);
        return row == rows.end() ? Record::ItemInfo{} : *row;
    };
}

std::string Global::imageBookFolderOf(std::string_view imageBookInfo) {
    const auto tab = imageBookInfo.find('\t');
    // Only the first tab divides: "Title\tbook7" gives "book7", and text without a tab gives an
    // empty name.
    return tab == std::string_view::npos ? "" : std::string(imageBookInfo.substr(tab + 1));
}
