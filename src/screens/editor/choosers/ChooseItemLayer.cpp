/*
 * Lets the user gather the things for a new story, taken from a background's catalogue or from a
 * downloaded picture book. The things are sorted once into three groups, each with a table of its
 * own in the same box, and the tabs show one table at a time. Taps and the box that chooses all
 * change a single list of chosen things, after which the tables are reloaded to match it. The
 * final button hands that list to a new editor scene.
 */
#include "screens/editor/choosers/ChooseItemLayer.h"

#include "items/ImageBookItem.h"
#include "model/LocalFileLayout.h"
#include "screens/editor/GameScene.h"
#include "screens/editor/choosers/ChoiceBox.h"
#include "screens/editor/choosers/ShopOffer.h"
#include "storage/MySqlite.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"
#include "ui/SideTabs.h"

namespace {

// These values index both the groups and kTabs, so the three orders have to stay the same.
enum GroupIndex { kStill, kMoving, kInteractive };

struct TabPlace {
    TextId caption;
    const char* symbol;
    float y;
};
constexpr TabPlace kTabs[] = {{Text::tabStillItems, "tabstill.png", 650},
                              {Text::tabMovingItems, "tabmoving.png", 400},
                              {Text::tabCharacters, "tabheroes.png", 150}};
// Negative, so the tabs stand out past the frame's left edge.
constexpr float kTabX = -105;

constexpr Rect kOfferBox{{55, 150}, {770, 522}};
constexpr Rect kChosenBox{{855, 150}, {515, 522}};
constexpr int kColumns = 2;
// Both boxes hold two whole rows at rest, so that no row stands sliced by a band.
constexpr float kRowHeight = kOfferBox.size.height / 2;
// One row height serves both tables, which only fits while the boxes are equally high: 522 / 2 =
// 261 for a cell of 240.
static_assert(kChosenBox.size.height == kOfferBox.size.height);
// A little above the middle, so that the tick box at a cell's foot stays clear of the box's foot.
constexpr float kCellY = kRowHeight / 2 + 8;
constexpr Size kCellSize{240, 240};
constexpr Size kPreviewSize{205, 205};
constexpr int kNaturalTrim = 100;

}  // namespace

// The things of the meadow, for a story of three pages.
REGISTER_SCREEN(ChooseItemLayer, {.open = [] { showLayer(ChooseItemLayer::create(1, 3)); }});

// The type of the second argument picks the source: a number of pages means a background, a folder
// means a picture book, whose things come from its own database.
ChooseItemLayer* ChooseItemLayer::create(int storyBgId, int pageNum) {
    const auto items = MySqlite::catalogue()->getItemInfoByStoryBgId(storyBgId);
    return new ChooseItemLayer({.storyBgId = storyBgId, .pageNum = pageNum}, items);
}

ChooseItemLayer* ChooseItemLayer::create(int imageBookId, const std::string& folder) {
    const auto items = MySqlite::book(LocalFileLayout::bookDatabase(folder))->getImageBookItemInfo();
    return new ChooseItemLayer({.imageBookId = imageBookId, .imageBookFolder = folder}, items);
}

ChooseItemLayer::ChooseItemLayer(Source source, const ItemInfoList& items)
    : PanelLayer(Backdrop::Shade), source_(std::move(source)) {
    coverScreensBelow();
    // The order matters from here on: the tables are built from the sorted groups, showGroup needs
    // all the tables, and the guide needs the tabs.
    sortIntoGroups(items);
    Node* frame = addChoicePanel(panel_, [this] { close(); });
    addRibbon(frame, "itemlabel.png");
    addTables(frame);
    addTabs(frame);
    addMenu(frame);
    showGroup(groups_[kStill]);
    offerGuide(runningScene(), GuideId::ItemGroups, tabs_->getTab(kStill));
}

bool ChooseItemLayer::isAvailable(const Record::ItemInfo& info) const {
    const auto* user = UserInfo::getInstance();
    // Everything in a picture book may be used, as the book itself was the purchase. Otherwise a
    // thing must be owned or free of charge.
    return isImageBook() || user->isItemOwn(info.itemId) || !user->isItemCharge(info.itemId);
}

bool ChooseItemLayer::isSelectedItem(int itemId) const {
    return std::ranges::count(chooseItemList, itemId, &Record::ItemInfo::itemId) > 0;
}

void ChooseItemLayer::sortIntoGroups(const ItemInfoList& items) {
    for (const Record::ItemInfo& info : items) {
        const GroupIndex byKind = info.kind == ItemKind::Still ? kStill : kMoving;
        // Being interactive outweighs the kind, so a still thing that is interactive goes under
        // the third tab and not the first.
        groups_[Global::isInteractiveItem(info.itemId, isImageBook()) ? kInteractive : byKind].items.push_back(info);
    }
    for (Group& group : groups_)
        std::ranges::stable_partition(group.items, std::bind_front(&ChooseItemLayer::isAvailable, this));
}

void ChooseItemLayer::addTables(Node* frame) {
    Node* offerBox = addChoiceBox(frame, kOfferBox, Text::allItemsTitle);
    // The arrow says when a tab's things go on below the two rows.
    for (Group& group : groups_) {
        // The three tables lie on top of each other. Their callbacks hold a reference to the
        // group, so the groups must stay where they are in memory as long as the tables live.
        group.table = offerBox->add(ListView::create(
            kOfferBox.size, kRowHeight, [&group] { return countRows(group.items.size(), kColumns); },
            [this, &group](Node* row, int index) { buildItemRow(group.items, row, index); }));
        addScrollHint(group.table);
    }

    // This table is handed the address of the chosen list itself, not a copy, so each change to
    // the list has to be followed by a reload.
    chosenTable_ = addChoiceBox(frame, kChosenBox, Text::chosenItemsTitle)
                       ->add(ListView::create(kChosenBox.size, kRowHeight, &chooseItemList,
                                              std::bind_front(&ChooseItemLayer::buildChosenRow, this)));
    addScrollHint(chosenTable_);
}

void ChooseItemLayer::addTabs(Node* frame) {
    // Drawn behind the frame, at -1. The number that a tab passes back is its group's index.
    tabs_ = frame->add(SideTabs::create([this](int index) { showGroup(groups_[index]); }), {}, -1);
    for (std::size_t index = 0; index < groups_.size(); ++index)
        tabs_->addTab(static_cast<int>(index), kTabs[index].caption, {kTabX, kTabs[index].y}, kTabs[index].symbol);
}

void ChooseItemLayer::addMenu(Node* frame) {
    frame->add(makeSprite("selectallbg.png"), {965, 80});
    frame->add(makeLabel(Text::selectAll, TextStyle{46, {37, 165, 225}}.fit(120)), {920, 80});
    Menu* menu = addMenuTo(frame);
    // Starts without a tick, in keeping with a list that is still empty.
    addCheckBox(menu, {1020, 80}, false, [this](bool isTicked) { allSelectCallback(isTicked); })->setScale(0.9f);
    // Inside the frame's border, right of the box that chooses all.
    sureButton = addButton(menu, Text::itemsChosen, "surebtn01.png", {1250, 80}, [this] { sureCallback(); });
}

Node* ChooseItemLayer::getChosenTable() const {
    return chosenTable_;
}

Node* ChooseItemLayer::getSureButton() const {
    return sureButton;
}

void ChooseItemLayer::buildItemRow(const ItemInfoList& items, Node* row, int rowIndex) {
    for (int column = 0; column < kColumns; ++column) {
        // Row 2, column 1 is thing 5. With five things there are three rows, and the last one
        // stops after a single cell.
        const std::size_t index = rowIndex * kColumns + column;
        if (index >= items.size()) break;
        Node* button = addItemButton(row, items[index], {210 + 350 * column, kCellY});
        // The guide points into the first tab; a button of a hidden one would leave it pointing at nothing.
        if (index == 0 && &items == &groups_[kStill].items) guideItemButton = button;
    }
}

Node* ChooseItemLayer::addItemButton(Node* row, const Record::ItemInfo& info, Vec2 position) {
    const bool isLocked = !isAvailable(info);
    // Whether the thing is locked is settled when the cell is built, so after a purchase the row
    // must be built again before a tap can choose it.
    MenuItem* button = addChoiceButton(row, kCellSize, position, [this, info, isLocked] {
        if (isLocked)
            ShopOffer::askForItem(info.itemId);
        else
            selectItemCallback(info);
    });
    addPreview(button, info);
    if (isLocked) {
        button->setColor(Palette::kGrey);
        // The lock takes the place of the tick box, as a locked thing can't be chosen.
        row->add(makeSprite("lock.png"), position);
    } else {
        addChoiceTick(button, isSelectedItem(info.itemId));
    }
    return button;
}

void ChooseItemLayer::buildChosenRow(Node* row, int index) {
    // A plain cell and not a button: a thing is taken out again by tapping it in the table of
    // offers.
    addPreview(row->add(makeChoiceCell(kCellSize), {row->getWidth() / 2, kCellY}), chooseItemList[index]);
}

void ChooseItemLayer::addPreview(Node* cell, const Record::ItemInfo& info) const {
    Item* preview = isImageBook() ? ImageBookItem::create(info, kNaturalTrim, source_.imageBookFolder)
                                  : Item::create(info, kNaturalTrim);
    // Without a preview the cell stays empty but still works as a button.
    if (!preview) return;
    Global::setScale(cell->add(preview, cell->getCenter()), kPreviewSize);
    // Comes after the fitting, because it passes on the scale that the preview was just given.
    preview->setItemScale(preview->getScale());
}

void ChooseItemLayer::showGroup(const Group& shown) {
    // Groups are told apart by address, so the argument must be one of the layer's own groups and
    // not a copy.
    for (const Group& group : groups_) group.table->setVisible(&group == &shown);
}

void ChooseItemLayer::reloadItemTables() {
    for (const Group& group : groups_) group.table->reloadKeepingPlace();
}

void ChooseItemLayer::selectItemCallback(const Record::ItemInfo& info) {
    // A tap works both ways: if nothing was erased, the thing wasn't chosen yet and goes to the
    // end of the list.
    if (std::erase(chooseItemList, info) == 0) chooseItemList.push_back(info);
    chosenTable_->reloadData();
    // The tables of offers keep their scroll position, so the cell just tapped stays in view with
    // its new tick.
    reloadItemTables();
}

void ChooseItemLayer::allSelectCallback(bool isTicked) {
    // Starts from nothing in both cases. Taking the tick away empties the list, and setting it
    // can't add a thing twice that was chosen by hand before.
    chooseItemList.clear();
    if (isTicked)
        for (const Group& group : groups_)
            std::ranges::copy_if(group.items, std::back_inserter(chooseItemList),
                                 std::bind_front(&ChooseItemLayer::isAvailable, this));
    chosenTable_->reloadData();
    reloadItemTables();
}

void ChooseItemLayer::sureCallback() {
    GameScene* editor = isImageBook()
                            ? GameScene::createImageBook(source_.imageBookId, source_.imageBookFolder, chooseItemList)
                            : GameScene::create(source_.storyBgId, source_.pageNum, chooseItemList);
    // If no editor could be made, the layer stays open with its choices.
    if (editor) Director::getInstance()->replaceScene(editor);
}
