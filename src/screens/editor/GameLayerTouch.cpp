// What a finger does on the canvas: it brings out, moves, holds and double-taps items, drags a caption, or swipes.
#include "screens/editor/GameLayer.h"
#include "screens/editor/ItemOrder.h"
#include "screens/editor/ToolMenu.h"
#include "screens/editor/TrimPanel.h"
#include "screens/editor/choosers/ChooseAnimationLayer.h"
#include "ui/Kit.h"

namespace {

constexpr float kHoldSeconds = 1.5f;
// Serves both as the longest touch that counts as a tap and as the time after which the count of
// taps starts afresh.
constexpr float kTapSeconds = 0.25f;
// Squared distances.
constexpr float kTapTravel = 10 * 10;
// Compared with a single move, not the whole drag: a move of (1, 1) gives 2 and lets the shaking
// go on, while (2, 1) gives 5 and stops it.
constexpr float kShakeStoppingMove = 2 * 2;
// A mouse reports a drag in moves so small that none of them alone would end the hold.
constexpr float kHoldTravel = 30 * 30;

constexpr Rect kWindow{{}, kWinSize};

// What stays whole on the page as it is moved: a thing's picture, but not the weather, which fills the sky.
Size extentOf(const Item* item) {
    // With an empty size keepOnPage holds just the position itself on the page, not the whole
    // picture.
    return item->isWeather() ? Size{} : item->getBoundingBox().size;
}
constexpr Rect kDragArea{{40, 40}, {kWinSize.width - 40, kWinSize.height - 40}};

constexpr Vec2 kNewItemOffset{90, 0};
constexpr std::uint8_t kNewItemOpacity = 120;
constexpr int kWeatherZOrder = 100;
// A new item that is let go this near the toolbar goes back into it.
constexpr float kCancelZoneWidth = ItemToolbar::kWidth + 150;
constexpr float kBinReach = 15;

Vec2 windowPositionOf(const Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Measures from the closest point of the box, which for a point inside is the point itself. For a
// box from x 100 to 200, a point level with it at x 212 is 12 away and within reach; one at 216 is
// not.
bool isWithinReach(const Rect& box, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())};
    return nearest.distance(point) <= kBinReach;
}

double now() {
    return Director::getInstance()->getSeconds();
}

}  // namespace

// Chooses the gesture that the later touch callbacks act on. The order sets who wins where things
// overlap: the open toolbar, then the page's caption box, then an item, and a swipe if nothing
// else is there. While a gesture or a page turn is under way, a further touch is refused.
bool GameLayer::onTouchBegan(const Touch& touch) {
    if (gesture_ != Gesture::None || isTurningPage_) return false;

    const ItemToolbar* toolbar = toolMenu->getOpenToolbar();
    if (toolbar && toolbar->containsWorldPoint(touch.location)) {
        const Node* cell = toolbar->findCellAt(touch.location);
        if (!cell) return false;
        dragOutNewItem(cell);
    } else if (isOnSubtitleBox(touch.location)) {
        gesture_ = Gesture::Caption;
    } else if ((touchItem = ItemOrder::touchChooseItem(getItemsOfPage(curPageId), touch.location))) {
        // Remembers where on the item the finger took hold, in the canvas's coordinates, so that
        // the item does not jump to the finger on the first move.
        grabOffset_ = backGroundNode->convertToNodeSpace(touch.location) - touchItem->getPosition();
        dragAim_.reset();
        holdItem();
    } else {
        gesture_ = Gesture::Swipe;
    }
    // A touch that lands anywhere but on the item in delete mode takes that item out of it.
    if (Item* shaking = deleteModeItem_; shaking && shaking != touchItem.get()) shaking->removeDeleteBtn();
    setMenusEnabled(false);
    return true;
}

// The new item is a child of the canvas from here on but joins itemList in dropNewItem. Until then
// it does not count towards the page's limit.
void GameLayer::dragOutNewItem(const Node* cell) {
    gesture_ = Gesture::NewItem;
    // It was built for its cell, so it can be built again.
    touchItem = createItem(getItemInfo(cell->getTag()), kNaturalTrimPercent);
    backGroundNode->addChild(touchItem, touchItem->isWeather() ? kWeatherZOrder : 0);
    // The offset is subtracted from the finger's place, so a negative one puts the item to the
    // right of the finger: with the finger at x 300 it aims at 390.
    grabOffset_ = -kNewItemOffset;
    dragAim_.reset();
    touchItem->setItemPosition(keepOnPage(backGroundNode->convertToNodeSpace(windowPositionOf(cell)) + kNewItemOffset));
    touchItem->setOpacity(kNewItemOpacity);
}

bool GameLayer::isOnSubtitleBox(Vec2 location) const {
    const Node* box = subtitleEditBoxList[curPageId - 1];
    return box->isVisible() && box->containsWorldPoint(location);
}

void GameLayer::holdItem() {
    gesture_ = Gesture::Item;
    touchItem->stopMove();
    if (!touchItem->isDeleteMode()) {
        touchItem->scheduleOnce(&Item::addDeleteBtn, kHoldSeconds);
        tapBeganSeconds_ = now();
        // The first touch starts a timer that clears the count, and a second one stops it. After a
        // tap at 0 s, a touch at 0.2 s keeps the count at 1 and its release can make it 2; a touch
        // at 0.3 s finds it back at 0.
        if (clickCount == 0)
            scheduleOnce(&GameLayer::checkFastClickCount, kTapSeconds);
        else
            unschedule(&GameLayer::checkFastClickCount);
    }
    changeLineBox(touchItem);
    itemDeleteSp->setVisible(true);
}

void GameLayer::checkFastClickCount(float) {
    clickCount = 0;
}

// A touched item, new or old, takes the move before a caption is considered.
void GameLayer::onTouchMoved(const Touch& touch) {
    if (touchItem) return dragItem(touch);
    if (gesture_ != Gesture::Caption) return;
    Node* box = subtitleEditBoxList[curPageId - 1];
    if (kWindow.contains(windowPositionOf(box) + touch.delta()))
        box->setPosition(keepOnPage(box->getPosition() + touch.delta(), box->getContentSize()));
}

void GameLayer::dragItem(const Touch& touch) {
    ItemOrder::raiseAboveOverlapped(touchItem, getItemsOfPage(curPageId));
    const float move = touch.delta().lengthSquared();
    if (move > kTapTravel || touch.travelSquared() > kHoldTravel) touchItem->unschedule(&Item::addDeleteBtn);
    if (!kDragArea.contains(touch.location)) return;

    if (touchItem->isShaking() && move > kShakeStoppingMove) touchItem->stopShake();
    const Vec2 aim = backGroundNode->convertToNodeSpace(touch.location) - grabOffset_;
    // Kept in window coordinates and before keepOnPage limits it, so that the bin is tested
    // against where the finger aims, even if the item itself is held back at the page's edge.
    dragAim_ = backGroundNode->convertToWorldSpace(aim);
    touchItem->setItemPosition(keepOnPage(aim, extentOf(touchItem)));
    touchItem->setLandPos(touchItem->getPosition());
}

// releaseTouch has to come last, since it clears the gesture and the item that the lines above it
// need. In the Item gesture touchItem may be null already, because onItemDeleted clears it.
void GameLayer::onTouchEnded(const Touch& touch) {
    setMenusEnabled(true);
    if (gesture_ == Gesture::Swipe) turnPageBySwipe(touch.location - touch.start);
    if (gesture_ == Gesture::NewItem) dropNewItem(touchItem);
    if (gesture_ == Gesture::Item && touchItem) dropItem(touchItem, touch);
    releaseTouch();
}

// Nothing is added, deleted or turned by a touch that the child did not finish.
void GameLayer::onTouchCancelled() {
    setMenusEnabled(true);
    // The item has not joined itemList yet, so taking it off the canvas is enough.
    if (gesture_ == Gesture::NewItem) touchItem->removeFromParent();
    if (gesture_ == Gesture::Item && touchItem) putDown(touchItem);
    clickCount = 0;
    releaseTouch();
}

// The common end of finished and cancelled touches. The z-orders are sorted before the check for
// hidden items, which relies on the list running from back to front.
void GameLayer::releaseTouch() {
    if (touchItem) touchItem->unschedule(&Item::addDeleteBtn);
    if (gesture_ == Gesture::NewItem || gesture_ == Gesture::Item) {
        ItemOrder::adjustItemZorder(itemList);
        ItemOrder::checkIsItemBehind(getItemsOfPage(curPageId));
    }
    itemDeleteSp->setVisible(false);
    gesture_ = Gesture::None;
    touchItem = nullptr;
    tapBeganSeconds_.reset();
}

void GameLayer::dropNewItem(Item* item) {
    // The zone is 294 + 150 = 444 wide: an item let go at x 444 or less disappears without a
    // message.
    if (windowPositionOf(item).x <= kCancelZoneWidth) return item->removeFromParent();

    const ItemList neighbours = getItemsOfPage(curPageId);
    const bool isPageFull = std::ssize(neighbours) >= getItemLimit();
    // A full page is named first when both reasons apply.
    if (isPageFull || (item->isWeather() && std::ranges::any_of(neighbours, &Item::isWeather))) {
        Global::showInfo(isPageFull ? Text::pageFull : Text::oneWeatherPerPage);
        return item->removeFromParent();
    }
    item->setOpacity(255);
    item->setLandPos(item->getPosition());
    itemList.emplace_back(item);
    changeLineBox(item);
    refreshItemNums();
    addRemoveGuide(item);
}

// Two quick taps open the animation chooser for an item that has a choice. For other items the
// second tap ends like any drop.
void GameLayer::dropItem(Item* item, const Touch& touch) {
    const bool isTap =
        tapBeganSeconds_ && now() - *tapBeganSeconds_ < kTapSeconds && touch.travelSquared() <= kTapTravel;
    clickCount = isTap ? clickCount + 1 : 0;
    if (clickCount == 2) {
        clickCount = 0;
        if (item->isNeedChooseAnimation()) return item->showChooseAnimationLayer();
    }
    notDoubleClickItemMove(item);
}

void GameLayer::notDoubleClickItemMove(Item* item) {
    // The aim is taken and cleared in one step, so it cannot serve a later drop. A touch that did
    // not drag the item is judged by where the item stands.
    const Vec2 aim = std::exchange(dragAim_, std::nullopt).value_or(windowPositionOf(item));
    if (!item->isDeleteMode() && isWithinReach(itemDeleteSp->getWorldBox(), aim)) return item->deleteItem();
    putDown(item);
}

// An item in delete mode stays where it is and shakes again if a drag had stopped that; any other
// one settles on the page and starts to move.
void GameLayer::putDown(Item* item) {
    if (item->isDeleteMode()) {
        if (!item->isShaking()) item->startShake();
        return;
    }
    // It may have been caught while it roamed beyond the page's edge.
    item->setLandPos(keepOnPage(item->getPosition(), extentOf(item)));
    item->move();
}

// The loop shows the line box on one listed item and hides it on the rest, which is why
// dropNewItem adds its item to the list first. Touching the weather leaves the selection as it
// was.
void GameLayer::changeLineBox(Item* item) {
    if (item->isWeather()) return;
    for (Item* other : itemList) other->setVisibleLineBox(other == item);
    lineBoxItem = item;
}

// The selected item may be walking.
void GameLayer::update(float) {
    if (lineBoxItem && !isTurningPage_) lineBoxItem->keepScaleBtnInView();
}

// The item leaves the list before the count and the translucency are worked out again, so neither
// takes it into account. Pointers to it are cleared here too, which lets a touch still in progress
// end without it.
void GameLayer::onItemDeleted(Item* item) {
    std::erase_if(itemList, [item](const Item* listed) { return listed == item; });
    if (lineBoxItem.get() == item) {
        setItemTouchScaleEnable(false);
        lineBoxItem = nullptr;
    }
    if (touchItem.get() == item) touchItem = nullptr;
    refreshItemNums();
    ItemOrder::checkIsItemBehind(getItemsOfPage(curPageId));
}

void GameLayer::setDeleteBtnMenu(Node* menu) {
    deleteModeItem_ = menu ? menu->getAncestor<Item>() : nullptr;
}

// Opening needs a selected item and does nothing without one; closing works either way.
void GameLayer::setItemTouchScaleEnable(bool enable) {
    if (!enable) return trimPanel_->close();
    if (lineBoxItem) trimPanel_->open(lineBoxItem);
}

void GameLayer::openAnimationChooser(Item* item) {
    showLayer(ChooseAnimationLayer::create(item));
}
