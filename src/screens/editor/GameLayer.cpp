/*
 * Builds the canvas of a new story and holds small helpers for its pages, counters and items. The
 * pages come first, because the backgrounds settle how many there are, and captions and counters
 * are made to that number. The tools follow, and frame updates and touches are turned on last,
 * when the nodes they work with exist. Caption boxes and counters are stored in page order, so
 * page p is at index p - 1.
 */
#include "screens/editor/GameLayer.h"

#include "items/ImageBookItem.h"
#include "items/PageBackgrounds.h"
#include "items/PageGeometry.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Levels.h"
#include "model/UserInfo.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/EditorStyle.h"
#include "screens/editor/ToolMenu.h"
#include "screens/editor/TrimPanel.h"
#include "screens/editor/UiLayer.h"
#include "ui/Analytics.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"

namespace {

// Inside the strip. Items lie from 0 up, the weather at 100.
constexpr int kBackgroundsZOrder = -1;
constexpr int kCaptionZOrder = 101;
constexpr int kItemNumZOrder = 1000;

// Counts among the canvas's own children, where the strip is one node; the orders above count
// inside the strip.
constexpr int kTrimPanelZOrder = 500;

constexpr Size kCaptionSize{800, 84};
constexpr float kCaptionY = 250;
constexpr Color kCaptionColor{69, 40, 0};

constexpr float kBinMargin = 10;

}  // namespace

GameLayer::GameLayer(EditMode editMode) : editMode_(editMode) {
    // Stays empty for other users, and the destructor then reports no visit.
    if (UserInfo::getInstance()->isHelpOwn(GuideId::ItemBag)) enterTime = Global::milliSecondNow();
}

GameLayer::~GameLayer() {
    const StoryType type = editMode_ == EditMode::ImageBook ? StoryType::PictureBook : StoryType::Picture;
    if (enterTime) reportLongVisit(AppConstants::kCreateStoryEvent, *enterTime, type, storyBgId_);
}

GameLayer* GameLayer::create(int storyBgId, int pageNum, ItemInfoList items) {
    auto* canvas = new GameLayer(EditMode::Background);
    canvas->storyBgId_ = storyBgId;
    canvas->pageNum_ = pageNum;
    return canvas->startNewStory(std::move(items));
}

GameLayer* GameLayer::createImageBook(int imageBookId, const std::string& folder, ItemInfoList items) {
    auto* canvas = new GameLayer(EditMode::ImageBook);
    canvas->imageBookId_ = imageBookId;
    canvas->imageBookFolder_ = folder;
    return canvas->startNewStory(std::move(items));
}

// The items are stored before anything is built, because buildTools fills the toolbars from them.
// The result is null when there are no pages, and then neither tools nor the speech tip are set
// up.
GameLayer* GameLayer::startNewStory(ItemInfoList items) {
    itemInfoList = std::move(items);
    if (!buildPages()) return nullptr;
    buildTools();
    scheduleSpeechTip();
    return this;
}

bool GameLayer::buildPages() {
    auto* backgrounds = editMode_ == EditMode::ImageBook ? PageBackgrounds::createImageBook(imageBookFolder_)
                                                         : PageBackgrounds::create(storyBgId_, pageNum_);
    // The count that the backgrounds report replaces the one asked for; a picture book has none
    // until here. The labels and boxes below are made from it.
    pageNum_ = backgrounds->getPageNum();
    if (pageNum_ < 1) {
        Global::showInfo(Text::storyHasNoPages);
        return false;
    }
    backGroundNode = add(Node::create());
    backGroundNode->setContentSize(backgrounds->getContentSize());
    backGroundNode->add(backgrounds, {}, kBackgroundsZOrder);
    addSubtitleEditBoxList();
    addItemNumLabelList();
    return true;
}

// Needs buildPages first: the counters refreshed here must already have their labels.
void GameLayer::buildTools() {
    itemDeleteSp = add(makeSprite("itemdelebtn.png"));
    // The centre lies half the bin's size and the margin in from the top right corner: a bin 100
    // wide in a window 1000 wide has its centre at x = 1000 - 10 - 50 = 940.
    itemDeleteSp->setPosition(Vec2{kWinSize.width - kBinMargin, kWinSize.height - kBinMargin} -
                              itemDeleteSp->getCenter());
    itemDeleteSp->setVisible(false);

    toolMenu = add(ToolMenu::create([this] { backPageStory(); }, [this] { aheadPageStory(); }));
    toolMenu->showPage(curPageId, pageNum_);
    for (const auto& info : itemInfoList) {
        // An entry that belongs to no toolbar has no kind, so no item is made for it; one whose
        // item cannot be made is passed over as well.
        const auto kind = ItemToolbar::kindFor(info, editMode_ == EditMode::ImageBook);
        if (Item* item = kind ? createItem(info, kNaturalTrimPercent) : nullptr)
            toolMenu->getToolbar(*kind)->setHaloToItem(info.itemId, item);
    }
    trimPanel_ = add(TrimPanel::create(), {}, kTrimPanelZOrder);

    refreshItemNums();
    showPages(curPageId, curPageId);
    scheduleUpdate();
    addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
        .onCancelled = [this](const Touch&) { onTouchCancelled(); },
    });
}

// Every page gets its box at once, hidden, since a visible box means that the page has a caption.
// Appending in page order is what lets toggleSubtitle find a box by its page.
void GameLayer::addSubtitleEditBoxList() {
    for (int page = 1; page <= pageNum_; ++page) {
        const Vec2 position{PageGeometry::leftEdge(page) + kWinCenter.x, kCaptionY};
        auto* box = backGroundNode->add(makeNineSlice("realnamebox.png", kCaptionSize), position, kCaptionZOrder);
        box->setVisible(false);
        auto* field = MyEditBox::create({.size = kCaptionSize,
                                         .maxLength = StoryLayout::kCaptionMaxLength,
                                         .placeholder = Text::subtitlePlaceholder,
                                         .frame = "",
                                         .color = kCaptionColor});
        field->setPlaceholderFontSize(55);
        box->add(field, box->getCenter())->setTag(StoryLayout::kCaptionFieldTag);
        subtitleEditBoxList.emplace_back(box);
    }
}

void GameLayer::toggleSubtitle() {
    Node* box = subtitleEditBoxList[curPageId - 1];
    box->setVisible(!box->isVisible());
}

void GameLayer::addItemNumLabelList() {
    for (int page = 1; page <= pageNum_; ++page) {
        const auto addLabel = [&](std::string_view text, const TextStyle& style, float fromRight) {
            const Vec2 position{PageGeometry::rightEdge(page) - fromRight, kWinSize.height - 50};
            return backGroundNode->add(makeLabel(text, style), position, kItemNumZOrder);
        };
        addLabel(Text::itemCountCaption, kEditorLabelStyle.fit(180), 420);
        // Only the count is kept for later updates. It ends 30 to the left of the slash and the
        // limit starts 30 to its right, so more digits grow away from the slash on both sides.
        itemNumLabelList.push_back(addLabel("", kEditorLabelStyle.right(), 270));
        addLabel("/", kEditorLabelStyle, 240);
        // Written once, from the user's level at the time of building.
        addLabel(std::to_string(getItemLimit()), kEditorLabelStyle.left(), 210);
    }
}

// Counts every page afresh from the items, so no running total has to be kept in step when an item
// is added, moved or deleted.
void GameLayer::refreshItemNums() {
    for (int page = 1; page <= pageNum_; ++page)
        itemNumLabelList[page - 1]->setString(std::to_string(getItemsOfPage(page).size()));
}

int GameLayer::getItemLimit() {
    return Global::getItemUnlimited(UserInfo::getInstance()->level);
}

// Returns a copy, so the caller's record does not depend on the list.
Record::ItemInfo GameLayer::getItemInfo(int itemId) const {
    const auto found = std::ranges::find(itemInfoList, itemId, &Record::ItemInfo::itemId);
    return found == itemInfoList.end() ? Record::ItemInfo{} : *found;
}

// Items of a picture book also need the book's folder, so the mode picks the class. The result can
// be null, as buildTools allows for.
Item* GameLayer::createItem(const Record::ItemInfo& info, int trimPercent) const {
    if (editMode_ == EditMode::ImageBook) return ImageBookItem::create(info, trimPercent, imageBookFolder_);
    return Item::create(info, trimPercent);
}

// The tool menu must have been built by now. The overlay is looked up anew and may be absent, in
// which case only the canvas's buttons change.
void GameLayer::setMenusEnabled(bool enabled) {
    toolMenu->setEnabled(enabled);
    if (UiLayer* overlay = findUiLayer()) overlay->setMenuEnable(enabled);
}
