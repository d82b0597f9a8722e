/*
 * Draws a panel that shows what a shop prop holds, choosing its layout from the prop's type and
 * from how many paid things it lists. The constructor settles the kind and the data first, then
 * builds the frame, whose list asks rowCount, rowHeight and buildRow for its rows, and adds the
 * close button last. Packs and backgrounds have their tiles at once, from local data. A story set
 * opens with an empty list and sends one request per story; the replies fill storyList, and the
 * last of them reloads the list and lifts the wait tip.
 */
#include "screens/shop/ShowPropLayer.h"

#include "items/Item.h"
#include "items/StoryCover.h"
#include "protocol/NetworkUtil.h"
#include "screens/playback/PlayStory.h"
#include "screens/shop/PropPicture.h"
#include "screens/shop/ShopRules.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/StoryPictures.h"

namespace {

using Kind = ShowPropLayer::DetailKind;

constexpr int kColumns = 3;
constexpr Size kArea{1350, 540};
constexpr float kTitleBarHeight = 85;
constexpr float kLowerEdgeHeight = 26;
// The frame is as tall as the box, its title bar and its lower edge, with a narrow cream margin above and below them
// inside its border: the bar stands just under the ribbon.
constexpr float kFrameBorder = 20;
constexpr float kFrameMargin = 24;
// With these numbers the height is 540 + 85 + 26 + 2 * (20 + 24) = 739, so a taller box or bar
// makes the frame grow with it.
constexpr Size kFrameSize{1425, kArea.height + kTitleBarHeight + kLowerEdgeHeight + 2 * (kFrameBorder + kFrameMargin)};
// The box's lower left corner inside the frame: 37.5 from the side and 70 up, which leaves the
// lower edge its 26 beneath the box.
constexpr Vec2 kAreaCorner{(kFrameSize.width - kArea.width) / 2, kFrameBorder + kFrameMargin + kLowerEdgeHeight};
constexpr Size kListSize{1350, 510};
// The list's 510 with 15 below and 15 above fills the box's 540.
constexpr float kListBottom = 15;
constexpr float kGridRowHeight = 320;
constexpr float kSingleRowHeight = 500;
constexpr float kFirstTileX = 230;
// The columns stand at x 230, 660 and 1090, so tiles 300 wide have 130 between them.
constexpr float kTileGap = 430;
// A tile 200 high centred here takes 100 to 300 of a row's 320, and the caption stands in the
// strip below it.
constexpr float kTileY = 200;
constexpr float kCaptionY = 55;
constexpr Size kTile{300, 200};
constexpr Size kTileInside{260, 160};
constexpr Size kSingleTile{500, 400};
constexpr Size kSingleTileInside{460, 360};

constexpr float kPlateGap = 30;
constexpr float kLargestPlateScale = 1.25f;
constexpr float kNamelessLift = 20;
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).fit(1000);
// A name may take the tile's width and most of the gap beside it, so that every name of a set keeps one size.
constexpr TextStyle kCaptionTextStyle = TextStyle{38, {112, 44, 0}}.fit(kTileGap - 30);
constexpr TextStyle kDescriptionStyle = TextStyle{46, {0, 135, 181}}.wrap(1300);

// Columns count from 1, as in buildRow: column 3 gives 230 + 2 * 430 = 1090.
float tileX(int column) {
    return kFirstTileX + static_cast<float>(column - 1) * kTileGap;
}

}  // namespace

// The sample prop is a capacity good, so it opens in the Description layout and sends no story
// requests.
REGISTER_SCREEN(ShowPropLayer, {.open = [] {
                    ShowPropLayer::open({.propId = 4,
                                         .propName = "Sea friends",
                                         .desc = "A shark and a mermaid.",
                                         .type = PropType::Capacity});
                }});

void ShowPropLayer::open(const UserInfo::PropInfo& prop) {
    showLayer(ShowPropLayer::create(prop));
}

// Needs no open panel, so a caller can learn what a prop would list before showing it. Things that
// are not charged for are left out, and so the result may be shorter than the prop's `info`, or
// empty.
std::vector<ShowPropLayer::ItemOrStoryBg> ShowPropLayer::listedThings(const UserInfo::PropInfo& prop) {
    const auto* user = UserInfo::getInstance();
    std::vector<ItemOrStoryBg> things;
    if (prop.type == PropType::Pack) {
        // "1,12/2,5" gives item 12 and then background 5, each only if it is a paid one. One
        // unreadable part empties the whole list.
        for (const auto& part : ShopRules::packContents(prop.info)) {
            if (part.kind == ShopRules::kPackItem && user->isItemCharge(part.id)) things.push_back({part.id, false});
            if (part.kind == ShopRules::kPackBackground && user->isStoryBgCharge(part.id))
                things.push_back({part.id, true});
        }
    } else if (prop.type == PropType::Background) {
        const auto storyBgId = ShopRules::leadingNumber(prop.info);
        if (!storyBgId) return things;
        // The background's own charge does not decide about its items: a free background still
        // lists the paid items that belong to it.
        if (user->isStoryBgCharge(*storyBgId)) things.push_back({*storyBgId, true});
        for (const int itemId : MySqlite::catalogue()->getItemIdListByStoryBgId(*storyBgId))
            if (user->isItemCharge(itemId)) things.push_back({itemId, false});
    }
    return things;
}

// The order matters: addBackground lays out by the kind that initList sets, and addMenu hangs its
// button on the frame that addBackground makes.
ShowPropLayer::ShowPropLayer(const UserInfo::PropInfo& prop) : PanelLayer(Backdrop::Shade), propInfo(prop) {
    initList();
    addBackground();
    addMenu();
}

void ShowPropLayer::initList() {
    // Loaded for every kind, since both the item tiles and the story player draw on it.
    itemInfoList = MySqlite::catalogue()->getAllItemInfo();
    switch (propInfo.type) {
        case PropType::Pack:
        case PropType::Background:
            itemOrStoryBgList = listedThings(propInfo);
            // Exactly one thing gets the large tile. None at all stays a Grid, which then has zero
            // rows.
            kind = itemOrStoryBgList.size() == 1 ? Kind::Single : Kind::Grid;
            return;
        case PropType::StorySet:
            kind = Kind::Stories;
            for (const auto& story : ShopRules::setStories(propInfo.info)) {
                // Each request adds one to requestCount, and each success or failure takes one
                // off, so a request sent without counting would end the wait too early.
                NetworkUtil::getInstance()->getStoryInfoByIdOther(story.storyId);
                ++requestCount;
            }
            // A set with no readable stories sends nothing, so no reply would ever come to take
            // the tip away.
            if (requestCount > 0) Global::getWaitTip();
            return;
        default: kind = Kind::Description; return;
    }
}

void ShowPropLayer::addBackground() {
    bgSprite = panel_->add(makeNineSlice("universalbg.png", kFrameSize), kWinCenter - Vec2{0, 50});
    // The frame's ribbon names the prop, as every panel's names its screen, over the cream above the box; the box's
    // bar names what the list holds.
    if (!propInfo.propName.empty()) addTextRibbon(bgSprite, propInfo.propName);
    // kAreaCorner is a corner, while the node is placed by its middle, hence the added half size.
    auto* area =
        bgSprite->add(makeNineSlice("hallsmallbg.png", kArea), kAreaCorner + Vec2{kArea.width / 2, kArea.height / 2});
    // The bar sits on top of the box, not inside it: its middle is at 540 + 42.5 = 582.5 in the
    // box's own coordinates.
    const float barY = kArea.height + kTitleBarHeight / 2;
    Node* bar = area->add(makeNineSlice("bluetitle.png", {kArea.width, kTitleBarHeight}), {kArea.width / 2, barY});
    bar->add(makeLabel(Text::propContentsTitle, kTitleStyle), bar->getCenter());
    area->add(makeSprite("iron.png"), {30, barY});
    area->add(makeSprite("iron.png"), {kArea.width - 30, barY});
    auto* edge = area->add(makeNineSlice("belowbg.png", {kArea.width + 20, kLowerEdgeHeight}),
                           {kArea.width / 2 + 5, -kLowerEdgeHeight / 2});
    edge->setLocalZOrder(-1);

    if (kind == Kind::Description) {
        // Measured before the list is created, because rowHeight and addDescriptionPicture both
        // read it. This label serves only for its height; buildRow makes the one that is shown.
        descriptionHeight = makeLabel(propInfo.desc, kDescriptionStyle)->getHeight();
        addDescriptionPicture(area);
    }
    tableView = ListView::create(
        kListSize, [this](int) { return rowHeight(); }, [this] { return rowCount(); },
        [this](Node* row, int index) { buildRow(row, index); });
    area->add(tableView, {0, kListBottom});
}

// A prop that only has words shows its plate, as the shop draws it, under them in the box: somewhat larger than in the
// shop, in the middle of the room that the words leave. Its name is on the frame's ribbon, so the plate holds only the
// glow and the picture.
void ShowPropLayer::addDescriptionPicture(Node* area) {
    // The upper end of the room for the plate. Words 100 high give 15 + 510 - 100 - 30 = 395, so
    // the plate has 30 to 395 and its middle is at 212.5.
    const float top = kListBottom + kListSize.height - descriptionHeight - kPlateGap;
    auto* plate = makeSprite("shophalo02.png");
    // Long words leave less room and shrink the plate; short ones enlarge it to 1.25 at most.
    const float scale = std::min(kLargestPlateScale, (top - kPlateGap) / plate->getHeight());
    plate->setScale(scale);
    const Vec2 place{kArea.width / 2, (kPlateGap + top) / 2};
    area->add(makeSprite("shophalo01.png", scale), place);
    // The plate draws its picture below its middle, under the name that this one leaves out: raised by as much, the
    // picture stands in the middle of the tile.
    area->add(plate, place + Vec2{0, kNamelessLift * scale});
    PropPicture::add(plate, propInfo, nullptr,
                     [](int itemId) { return MySqlite::catalogue()->getItemInfoById(itemId); });
}

void ShowPropLayer::addMenu() {
    Menu* menu = addMenuTo(bgSprite, 2);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { close(); });
}

int ShowPropLayer::rowCount() const {
    switch (kind) {
        // Rounds up, so that a partly filled last row counts: 7 things give (7 + 2) / 3 = 3 rows,
        // and none give 0.
        case Kind::Grid: return static_cast<int>((itemOrStoryBgList.size() + kColumns - 1) / kColumns);
        case Kind::Stories: return static_cast<int>((storyList.size() + kColumns - 1) / kColumns);
        case Kind::Single:
        case Kind::Description: return 1;
    }
    return 0;
}

float ShowPropLayer::rowHeight() const {
    switch (kind) {
        case Kind::Grid:
        case Kind::Stories: return kGridRowHeight;
        case Kind::Single: return kSingleRowHeight;
        // At least 1, so that a prop without a description does not make a row of no height.
        case Kind::Description: return std::max(descriptionHeight, 1.f);
    }
    return kGridRowHeight;
}

void ShowPropLayer::buildRow(Node* row, int index) {
    // Turns a row and a column into a place in the list: row 1, column 2 is 1 * 3 + 2 - 1 = 4, the
    // fifth entry. The last row may point past the end, so each place is checked before it is
    // used.
    const auto place = [index](int column) { return static_cast<std::size_t>(index * kColumns + column - 1); };
    switch (kind) {
        case Kind::Grid:
            for (int column = 1; column <= kColumns; ++column)
                if (place(column) < itemOrStoryBgList.size())
                    addItemTile(row, column, itemOrStoryBgList[place(column)]);
            return;
        case Kind::Stories:
            for (int column = 1; column <= kColumns; ++column)
                if (place(column) < storyList.size()) addStoryTile(row, column, storyList[place(column)]);
            return;
        case Kind::Single:
            if (!itemOrStoryBgList.empty()) addSingleItemTile(row, itemOrStoryBgList.front());
            return;
        case Kind::Description: row->add(makeLabel(propInfo.desc, kDescriptionStyle), row->getCenter()); return;
    }
}

void ShowPropLayer::addItemTile(Node* row, int column, const ItemOrStoryBg& entry) {
    const float x = tileX(column);
    auto* tile = row->add(makeNineSlice("itemcellbg.png", kTile), {x, kTileY});
    addThing(tile, entry, kTileInside);
    row->add(makeLabel(entry.isStoryBg ? Text::propContentBackground : Text::propContentItem, kCaptionTextStyle),
             {x, kCaptionY});
}

void ShowPropLayer::addSingleItemTile(Node* row, const ItemOrStoryBg& entry) {
    // Raised by 30 to make room for the caption: in a row 500 high the tile takes 80 to 480, and
    // the caption stands at 50.
    const Vec2 middle{row->getWidth() / 2, row->getHeight() / 2 + 30};
    auto* tile = row->add(makeNineSlice("itemcellbg.png", kSingleTile), middle);
    addThing(tile, entry, kSingleTileInside);
    row->add(makeLabel(entry.isStoryBg ? Text::propContentBackground : Text::propContentItem,
                       kCaptionTextStyle.fit(kSingleTile.width)),
             {middle.x, kCaptionY - 5});
}

// An item stands playing in the tile's middle; a background is its picture. An item that the catalogue lacks shows
// the missing-art picture.
Node* ShowPropLayer::addThing(Node* tile, const ItemOrStoryBg& entry, Size box) {
    const Vec2 middle = tile->getCenter();
    if (entry.isStoryBg) {
        auto* picture = makeSprite(Global::getStoryBgPath(entry.id));
        Global::setScale(picture, box);
        return tile->add(picture, middle);
    }
    const auto record = getItemInfo(entry.id);
    Item* figure = record.itemId == entry.id ? Item::create(record, 100) : nullptr;
    if (!figure) figure = Item::createStandIn(entry.id, 100);
    const Size size = figure->getContentSize();
    // The smaller ratio keeps the whole figure inside the box: 520 by 200 in 260 by 160 gives
    // min(0.5, 0.8) = 0.5. The floor of 1 prevents a division by zero for a figure without a size.
    const float scale = std::min(box.width / std::max(size.width, 1.f), box.height / std::max(size.height, 1.f));
    figure->setScale(scale);
    figure->setItemScale(scale);
    tile->add(figure, middle);
    figure->playAnimation();
    return figure;
}

void ShowPropLayer::addStoryTile(Node* row, int column, const UserInfo::StoryInfo& story) {
    const float x = tileX(column);
    row->add(StoryCover::create(story, kTile), {x, kTileY});
    row->add(makeLabel(story.storyName, kCaptionTextStyle), {x, kCaptionY});
    Menu* menu = addMenuTo(row, 1);
    // The button keeps its own copy of the story, since a reference into storyList would dangle
    // once the vector is refilled or moved.
    addButton(menu, "playbutton01.png", {x, kTileY}, [this, story] { playStoryCallback(story); });
}

void ShowPropLayer::playStoryCallback(const UserInfo::StoryInfo& story) {
    showLayer(PlayStory::create(story, itemInfoList));
}

// A reply that nobody waits for is dropped. The story is added before the reply is counted,
// because the last count reloads the list. Stories therefore stand in the order of their replies,
// which may differ from the set's.
void ShowPropLayer::getStoryInfoSuccess(const UserInfo::StoryInfo& story) {
    if (requestCount <= 0) return;
    storyList.push_back(story);
    countReply();
}

// A failed story leaves no gap: of four requests with one failure, three stories fill one row.
void ShowPropLayer::getStoryInfoFail() {
    if (requestCount > 0) countReply();
}

// The list is reloaded once, at the last reply, so until then the panel shows no stories.
void ShowPropLayer::countReply() {
    if (--requestCount > 0) return;
    tableView->reloadData();
    Global::removeWaitTip();
}

// Returns a copy, and a default record when the id is unknown; callers have to check itemId before
// they use it.
UserInfo::ItemInfo ShowPropLayer::getItemInfo(int itemId) const {
    const auto item = std::ranges::find(itemInfoList, itemId, &UserInfo::ItemInfo::itemId);
    return item == itemInfoList.end() ? UserInfo::ItemInfo{} : *item;
}
