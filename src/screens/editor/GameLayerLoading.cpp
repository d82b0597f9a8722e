// Brings a saved story back onto the canvas.
#include <cstdlib>

#include "engine/files/Files.h"
#include "items/StoryPages.h"
#include "model/LocalFileLayout.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/ItemOrder.h"
#include "storage/MySqlite.h"
#include "ui/MyEditBox.h"

// Both creators go through load and differ in the edit mode they pass, which tells initOldStory
// where the list of available items comes from.
GameLayer* GameLayer::create(const std::string& storyId) {
    return load(storyId, EditMode::Background);
}

GameLayer* GameLayer::createImageBook(const std::string& storyId) {
    return load(storyId, EditMode::ImageBook);
}

// The story record is read first because the later steps take the page count and the layout text
// from it. When buildPages fails the result is null, and no saved item is placed and no tool
// built.
GameLayer* GameLayer::load(const std::string& storyId, EditMode editMode) {
    auto* canvas = new GameLayer(editMode);
    canvas->initOldStory(storyId);
    if (!canvas->buildPages()) return nullptr;
    canvas->initItemList(canvas->oldStoryInfo.storyInfo);
    canvas->buildTools();
    return canvas;
}

void GameLayer::initOldStory(const std::string& storyId) {
    oldStoryInfo = MySqlite::user()->getStoryInfo(storyId);
    storyBgId_ = oldStoryInfo.storyBgId;
    pageNum_ = oldStoryInfo.pageNum;
    if (editMode_ == EditMode::Background) {
        itemInfoList = MySqlite::catalogue()->getItemInfoByStoryBgId(storyBgId_);
        // Items that cost something and that the user does not own are dropped from what the
        // editor offers.
        std::erase_if(itemInfoList, [user = UserInfo::getInstance()](const Record::ItemInfo& info) {
            return user->isItemCharge(info.itemId) && !user->isItemOwn(info.itemId);
        });
        return;
    }
    // Text that does not begin with a number gives the id 0.
    imageBookId_ = std::atoi(oldStoryInfo.imageBookInfo.c_str());
    imageBookFolder_ = Global::imageBookFolderOf(oldStoryInfo.imageBookInfo);
    // Without the book's database file itemInfoList is left as it was.
    if (const auto database = LocalFileLayout::bookDatabase(imageBookFolder_); Files::exists(database))
        itemInfoList = MySqlite::book(database)->getImageBookItemInfo();
}

// Items and captions go in first. The check for hidden items compares the items of a page with
// each other, so it has to wait until the last one is placed.
void GameLayer::initItemList(std::string_view layoutText) {
    const auto layout = StoryLayout::parse(layoutText);
    for (const auto& record : layout.items) addSavedItem(record);
    for (const auto& caption : layout.captions) changeSubtitleEditBox(caption);
    for (int page = 1; page <= pageNum_; ++page) ItemOrder::checkIsItemBehind(getItemsOfPage(page));
}

void GameLayer::addSavedItem(const StoryLayout::ItemRecord& record) {
    const auto info = getItemInfo(record.itemId);
    Item* item = info.itemId == record.itemId ? createItem(info, record.trimPercent) : nullptr;
    if (!item) item = Item::createStandIn(record.itemId, record.trimPercent);

    const Vec2 position = Global::getItemPosByDesignResolution(record.position, oldStoryInfo.designResolution);
    backGroundNode->addChild(item, record.zOrder);
    item->setItemPosition(position);
    // pageOf goes by the landing position, so without this line the item would be counted on the
    // wrong page.
    item->setLandPos(position);
    if (!record.animationName.empty()) item->setChooseAnimationName(record.animationName);
    itemList.emplace_back(item);
    item->move();
}

void GameLayer::changeSubtitleEditBox(const StoryLayout::CaptionRecord& caption) {
    // Box indexes start at 0 while pages start at 1: with three pages, 0 to 2 are accepted and a
    // record for box 3 is ignored.
    if (caption.boxIndex < 0 || caption.boxIndex >= pageNum_) return;
    Node* box = subtitleEditBoxList[caption.boxIndex];
    box->setPosition(Global::getItemPosByDesignResolution(caption.position, oldStoryInfo.designResolution));
    box->setVisible(true);
    box->getChildByTag<EditBox>(StoryLayout::kCaptionFieldTag)->setText(caption.text);
}
