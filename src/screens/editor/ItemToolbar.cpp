/*
 * Keeps a column of item cells in a panel that slides in and out at the window's left edge. Each
 * cell carries its item's id as its tag, by which a cell found under the finger tells what to
 * build.
 */
#include "screens/editor/ItemToolbar.h"

#include "items/Item.h"
#include "ui/Kit.h"
#include "ui/MyScrollView.h"

namespace {

constexpr Size kPanelSize{ItemToolbar::kWidth, kWinSize.height - 210};
constexpr float kListInset = 10;
constexpr float kCellGap = 20;
// Of the round window in a cell's halo.
constexpr float kWindowDiameter = 240;
constexpr float kSlideSeconds = 0.1f;

}  // namespace

// The interactive test comes first and overrides the item's kind. Kinds ordered before Still
// belong to no toolbar.
std::optional<ItemToolbar::Kind> ItemToolbar::kindFor(const Record::ItemInfo& info, bool isImageBook) {
    if (Global::isInteractiveItem(info.itemId, isImageBook)) return Kind::Interactive;
    if (info.kind < ItemKind::Still) return std::nullopt;
    return info.kind == ItemKind::Still ? Kind::Still : Kind::Animated;
}

ItemToolbar::ItemToolbar() {
    setContentSize(kPanelSize);
    setAnchorPoint(kAnchorCenter);
    setPosition({-kWidth / 2, kWinCenter.y + 100});
    add(makeNineSlice("menubg.png", kPanelSize), getCenter());
    list_ = add(MyScrollView::create({kWidth, kPanelSize.height - 2 * kListInset}), {0, kListInset});
    list_->setDirection(ScrollView::Direction::Vertical);
    list_->getContainer()->setContentSize({kWidth, kCellGap});
}

void ItemToolbar::setHaloToItem(int itemId, Item* item) {
    auto* cell = makeSprite("halo.png");
    cell->setTag(itemId);
    // By its diagonal, so that no corner of it leaves the round window.
    const float scale = kWindowDiameter / std::max(1.f, Vec2{item->getWidth(), item->getHeight()}.length());
    // An item of 300 by 400 has a diagonal of 500 and gets the scale 240 / 500 = 0.48. The lower
    // bound of 1 avoids dividing by zero for an empty size.
    item->setScale(scale);
    item->setItemScale(scale);
    cell->add(item, cell->getCenter());

    Node* column = list_->getContainer();
    const float growth = cell->getHeight() + kCellGap;
    // Heights count from the bottom, so the older cells move up to make room. With cells 200 high
    // the first sits at 120; adding a second lifts it to 340 and puts the new one at 120.
    for (Node* above : column->getChildren()) above->setPositionY(above->getPositionY() + growth);
    column->add(cell, {kWidth / 2, kCellGap + cell->getHeight() / 2});
    column->setContentSize({kWidth, column->getHeight() + growth});
    list_->scrollToTop();
}

const Node* ItemToolbar::findCellAt(Vec2 location) const {
    // Cells scrolled out of the list's window keep their positions, so without this test a hidden
    // one could be found.
    if (!list_->containsWorldPoint(location)) return nullptr;
    for (const Node* cell : list_->getContainer()->getChildren())
        if (cell->containsWorldPoint(location)) return cell;
    return nullptr;
}

void ItemToolbar::toolbarMoveIn() {
    slideTo(kWidth / 2);
}

void ItemToolbar::toolbarMoveOut() {
    slideTo(-kWidth / 2);
}

void ItemToolbar::slideTo(float x) {
    // A slide still running is dropped, and the new one starts from wherever the panel is.
    stopAllActions();
    runAction(Act::moveTo(kSlideSeconds, {x, getPositionY()}));
}
