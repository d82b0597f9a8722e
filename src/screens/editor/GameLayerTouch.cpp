// What a finger does on the canvas: it brings out, moves, holds and double-taps items, drags a caption, or swipes.
#include "screens/editor/GameLayer.h"
#include "screens/editor/ItemOrder.h"
#include "screens/editor/ToolMenu.h"
#include "screens/editor/TrimPanel.h"
#include "screens/editor/choosers/ChooseAnimationLayer.h"
#include "ui/Kit.h"

namespace {

constexpr float kHoldSeconds = 1.5f;
constexpr float kTapSeconds = 0.25f;
// Squared distances.
constexpr float kTapTravel = 10 * 10;
constexpr float kShakeStoppingMove = 2 * 2;
// A mouse reports a drag in moves so small that none of them alone would end the hold.
constexpr float kHoldTravel = 30 * 30;

constexpr Rect kWindow{{}, kWinSize};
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

bool isWithinReach(const Rect& box, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())};
    return nearest.distance(point) <= kBinReach;
}

double now() {
    return Director::getInstance()->getSeconds();
}

}  // namespace

bool GameLayer::onTouchBegan(const Touch& touch) {
    if (gesture_ != Gesture::None || isTurningPage_) return false;

    const ItemToolbar* toolbar = toolMenu_->getOpenToolbar();
    if (toolbar && toolbar->containsWorldPoint(touch.location)) {
        const Node* cell = toolbar->findCellAt(touch.location);
        if (!cell) return false;
        dragOutNewItem(cell);
    } else if (isOnSubtitleBox(touch.location)) {
        gesture_ = Gesture::Caption;
    } else if ((touchItem_ = ItemOrder::touchChooseItem(getItemsOfPage(curPageId_), touch.location))) {
        holdItem();
    } else {
        gesture_ = Gesture::Swipe;
    }
    if (Item* shaking = deleteModeItem_; shaking && shaking != touchItem_.get()) shaking->removeDeleteBtn();
    setMenusEnabled(false);
    return true;
}

void GameLayer::dragOutNewItem(const Node* cell) {
    gesture_ = Gesture::NewItem;
    // It was built for its cell, so it can be built again.
    touchItem_ = createItem(getItemInfo(cell->getTag()), kNaturalTrimPercent);
    backGroundNode_->addChild(touchItem_, touchItem_->isWeather() ? kWeatherZOrder : 0);
    touchItem_->setItemPosition(
        keepOnPage(backGroundNode_->convertToNodeSpace(windowPositionOf(cell)) + kNewItemOffset));
    touchItem_->setOpacity(kNewItemOpacity);
}

bool GameLayer::isOnSubtitleBox(Vec2 location) const {
    const Node* box = subtitleEditBoxList_[curPageId_ - 1];
    return box->isVisible() && box->containsWorldPoint(location);
}

void GameLayer::holdItem() {
    gesture_ = Gesture::Item;
    touchItem_->stopMove();
    if (!touchItem_->isDeleteMode()) {
        touchItem_->scheduleOnce(&Item::addDeleteBtn, kHoldSeconds);
        tapBeganSeconds_ = now();
        if (clickCount_ == 0)
            scheduleOnce(&GameLayer::checkFastClickCount, kTapSeconds);
        else
            unschedule(&GameLayer::checkFastClickCount);
    }
    changeLineBox(touchItem_);
    itemDeleteSp_->setVisible(true);
}

void GameLayer::checkFastClickCount(float) {
    clickCount_ = 0;
}

void GameLayer::onTouchMoved(const Touch& touch) {
    if (touchItem_) return dragItem(touch);
    if (gesture_ != Gesture::Caption) return;
    Node* box = subtitleEditBoxList_[curPageId_ - 1];
    if (kWindow.contains(windowPositionOf(box) + touch.delta()))
        box->setPosition(keepOnPage(box->getPosition() + touch.delta()));
}

void GameLayer::dragItem(const Touch& touch) {
    ItemOrder::raiseAboveOverlapped(touchItem_, getItemsOfPage(curPageId_));
    const float move = touch.delta().lengthSquared();
    if (move > kTapTravel || touch.travelSquared() > kHoldTravel) touchItem_->unschedule(&Item::addDeleteBtn);
    if (!kDragArea.contains(touch.location)) return;

    if (touchItem_->isShaking() && move > kShakeStoppingMove) touchItem_->stopShake();
    if (!kWindow.contains(windowPositionOf(touchItem_) + touch.delta())) return;
    touchItem_->setItemPosition(keepOnPage(touchItem_->getPosition() + touch.delta()));
    touchItem_->setLandPos(touchItem_->getPosition());
}

void GameLayer::onTouchEnded(const Touch& touch) {
    setMenusEnabled(true);
    if (gesture_ == Gesture::Swipe) turnPageBySwipe(touch.location - touch.start);
    if (gesture_ == Gesture::NewItem) dropNewItem(touchItem_);
    if (gesture_ == Gesture::Item && touchItem_) dropItem(touchItem_, touch);
    releaseTouch();
}

// Nothing is added, deleted or turned by a touch that the child did not finish.
void GameLayer::onTouchCancelled() {
    setMenusEnabled(true);
    if (gesture_ == Gesture::NewItem) touchItem_->removeFromParent();
    if (gesture_ == Gesture::Item && touchItem_) putDown(touchItem_);
    clickCount_ = 0;
    releaseTouch();
}

void GameLayer::releaseTouch() {
    if (touchItem_) touchItem_->unschedule(&Item::addDeleteBtn);
    if (gesture_ == Gesture::NewItem || gesture_ == Gesture::Item) {
        ItemOrder::adjustItemZorder(itemList_);
        ItemOrder::checkIsItemBehind(getItemsOfPage(curPageId_));
    }
    itemDeleteSp_->setVisible(false);
    gesture_ = Gesture::None;
    touchItem_ = nullptr;
    tapBeganSeconds_.reset();
}

void GameLayer::dropNewItem(Item* item) {
    if (windowPositionOf(item).x <= kCancelZoneWidth) return item->removeFromParent();

    const ItemList neighbours = getItemsOfPage(curPageId_);
    const bool isPageFull = std::ssize(neighbours) >= getItemLimit();
    if (isPageFull || (item->isWeather() && std::ranges::any_of(neighbours, &Item::isWeather))) {
        Global::showInfo(isPageFull ? Text::pageFull : Text::oneWeatherPerPage);
        return item->removeFromParent();
    }
    item->setOpacity(255);
    item->setLandPos(item->getPosition());
    itemList_.emplace_back(item);
    changeLineBox(item);
    refreshItemNums();
    addRemoveGuide(item);
}

void GameLayer::dropItem(Item* item, const Touch& touch) {
    const bool isTap =
        tapBeganSeconds_ && now() - *tapBeganSeconds_ < kTapSeconds && touch.travelSquared() <= kTapTravel;
    clickCount_ = isTap ? clickCount_ + 1 : 0;
    if (clickCount_ == 2) {
        clickCount_ = 0;
        if (item->isNeedChooseAnimation()) return item->showChooseAnimationLayer();
    }
    notDoubleClickItemMove(item);
}

void GameLayer::notDoubleClickItemMove(Item* item) {
    if (!item->isDeleteMode() && isWithinReach(itemDeleteSp_->getWorldBox(), windowPositionOf(item)))
        return item->deleteItem();
    putDown(item);
}

void GameLayer::putDown(Item* item) {
    if (item->isDeleteMode()) {
        if (!item->isShaking()) item->startShake();
        return;
    }
    // It may have been caught while it roamed beyond the page's edge.
    item->setLandPos(keepOnPage(item->getPosition()));
    item->move();
}

void GameLayer::changeLineBox(Item* item) {
    if (item->isWeather()) return;
    for (Item* other : itemList_) other->setVisibleLineBox(other == item);
    lineBoxItem_ = item;
}

// The selected item may be walking.
void GameLayer::update(float) {
    if (lineBoxItem_ && !isTurningPage_) lineBoxItem_->keepScaleBtnInView();
}

void GameLayer::onItemDeleted(Item* item) {
    std::erase_if(itemList_, [item](const Item* listed) { return listed == item; });
    if (lineBoxItem_.get() == item) {
        setItemTouchScaleEnable(false);
        lineBoxItem_ = nullptr;
    }
    if (touchItem_.get() == item) touchItem_ = nullptr;
    refreshItemNums();
    ItemOrder::checkIsItemBehind(getItemsOfPage(curPageId_));
}

void GameLayer::setDeleteBtnMenu(Node* menu) {
    deleteModeItem_ = menu ? menu->getAncestor<Item>() : nullptr;
}

void GameLayer::setItemTouchScaleEnable(bool enable) {
    if (!enable) return trimPanel_->close();
    if (lineBoxItem_) trimPanel_->open(lineBoxItem_);
}

void GameLayer::openAnimationChooser(Item* item) {
    showLayer(ChooseAnimationLayer::create(item), LayerTag::ChooseAnimation);
}
