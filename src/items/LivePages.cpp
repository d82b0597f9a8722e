#include "items/LivePages.h"

#include "items/ItemActionManage.h"
#include "items/PageGeometry.h"
#include "items/characters/ItemCat.h"
#include "items/characters/ItemIceQueen.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"

namespace {

constexpr int kItemBaseZ = 1;
constexpr float kTapTravel = 15;
constexpr float kJumpSwipe = 120;
constexpr Rect kWindow{{}, kWinSize};
constexpr Rect kDragArea{{40, 40}, {kWinSize.width - 40, kWinSize.height - 40}};

bool canAct(const Item* item) {
    return !item->isAbsorbed() && !item->isFrozen();
}

// A copy, because what is done to the items may take some off the list.
ItemList newestFirst(const ItemList& items) {
    return {items.rbegin(), items.rend()};
}

}  // namespace

LivePages* LivePages::find() {
    return UserInfo::getInstance()->playingStoryLayer;
}

LivePages::LivePages() : strip_(add(Node::create())), pages_(strip_->add(Node::create())) {
    // Before any page is built, so that items and bullets can find their player.
    UserInfo::getInstance()->playingStoryLayer = this;
    auto* listener = swallowTouches();
    listener->onBegan = [this](const Touch& touch) {
        if (!finger_) touchBegan(touch);
        return true;
    };
    listener->onMoved = [this](const Touch& touch) {
        if (finger_ == touch.id) touchMoved(touch);
    };
    listener->onEnded = [this](const Touch& touch) {
        if (finger_ == touch.id) touchEnded(touch);
    };
    listener->onCancelled = [this](const Touch& touch) {
        if (finger_ == touch.id) releaseTouch();
    };
    schedule(&LivePages::checkItemCollision);
}

// UserInfo's weak reference to the player has turned null before this runs.
LivePages::~LivePages() {
    ItemActionManage::getInstance()->endPlayback();
}

void LivePages::buildPages(const Record::StoryInfo& story) {
    const auto catalogue = MySqlite::catalogue();  // Stays open for all of the look-ups.
    buildPages(story, Global::itemInfoSourceOf(story));
}

void LivePages::buildPages(const Record::StoryInfo& story, const ItemInfoOf& itemInfoOf) {
    touchItem = nullptr;
    ItemActionManage::getInstance()->endPlayback();
    for (Node* node : std::exchange(scenery_, {}))
        if (node) node->removeFromParent();

    const auto before = pages_->getChildren();
    itemList = Global::analyzeStoryInfo(pages_, story.storyInfo, kItemBaseZ, true, itemInfoOf, story.designResolution,
                                        story.type, story.imageBookInfo);
    std::erase_if(itemList, [](const Item* item) { return !item->isReplayTouch(); });
    for (Node* node : pages_->getChildren())
        if (std::ranges::find(before, node, &Strong<Node>::get) == before.end()) scenery_.emplace_back(node);
}

void LivePages::forgetItem(const Item* item) {
    std::erase(itemList, item);
}

void LivePages::checkItemCollision(float dt) {
    crashPlanes();
    castSpells();
    ItemActionManage::getInstance()->bulletCollisionUpdate(dt);
    for (auto item = itemList.rbegin(); item != itemList.rend(); ++item) {
        (*item)->replayMove(dt);
        (*item)->checkFrozen(dt);
    }
}

void LivePages::crashPlanes() {
    const auto canCrash = [this](const Item* item) {
        return item->getItemId() == ItemId::kPlane && item != touchItem && canAct(item);
    };
    // Most pages have no plane, and the copy of the list would then be made for nothing at every step.
    if (std::ranges::none_of(itemList, canCrash)) return;
    std::vector<Rect> obstacles;
    for (const Item* item : itemList)
        if (item->getItemId() == ItemId::kObstacle) obstacles.push_back(item->getBoundingBox());
    for (Item* plane : newestFirst(itemList)) {
        if (!canCrash(plane)) continue;
        const auto isInTheWay = [box = plane->getBoundingBox()](const Rect& obstacle) {
            return box.intersects(obstacle);
        };
        if (std::ranges::none_of(obstacles, isInTheWay)) continue;
        ItemActionManage::getInstance()->boomEffect(pages_, plane->getPosition(), plane->getScale(), ItemId::kPlane);
        plane->leavePage();
    }
}

void LivePages::castSpells() {
    for (auto item = itemList.rbegin(); item != itemList.rend(); ++item) {
        // The id first, because a cast of each item at every step costs more than the rest of this loop.
        if ((*item)->getItemId() != ItemId::kIceQueen) continue;
        auto* queen = dynamic_cast<ItemIceQueen*>(item->get());
        if (!queen || !canAct(queen) || !queen->isCasting()) continue;
        for (Item* victim : newestFirst(itemList)) queen->freezingItem(victim);
    }
}

Item* LivePages::touchChooseItem(Vec2 location) const {
    const int page = PageGeometry::pageOf(pages_->convertToNodeSpace(location).x);
    Item* topmost = nullptr;
    for (Item* item : itemList) {
        if (item->isWeather() || PageGeometry::pageOf(item->getPositionX()) != page) continue;
        if (!item->getBoundingBox().contains(location)) continue;
        if (!topmost || item->getLocalZOrder() >= topmost->getLocalZOrder()) topmost = item;
    }
    return topmost && canAct(topmost) ? topmost : nullptr;
}

void LivePages::touchBegan(const Touch& touch) {
    finger_ = touch.id;
    isTap_ = true;
    touchItem = touchChooseItem(touch.location);
    if (!touchItem) return;
    if (touchItem->isReplayDrag()) touchItem->stopMove();
    select(touchItem);
}

void LivePages::select(Item* item) {
    for (Item* other : itemList) other->setVisibleLineBox(other == item);
    item->getScaleBtn()->setVisible(false);
}

void LivePages::touchMoved(const Touch& touch) {
    if (touch.travelSquared() > kTapTravel * kTapTravel) isTap_ = false;
    if (!touchItem || !touchItem->isReplayDrag() || !kDragArea.contains(touch.location)) return;
    const Vec2 position = touchItem->getPosition() + touch.delta();
    if (!kWindow.contains(pages_->convertToWorldSpace(position))) return;
    touchItem->setItemPosition(position);
    touchItem->setLandPos(position);
}

void LivePages::touchEnded(const Touch& touch) {
    Item* item = touchItem;
    const Vec2 swipe = touch.location - touch.start;
    const bool isTap = isTap_ && touch.travelSquared() <= kTapTravel * kTapTravel;
    // A dying boss can leave from under the finger.
    if (item && item->getParent()) {
        auto* cat = dynamic_cast<ItemCat*>(item);
        if (isTap) {
            item->checkCollision();
        } else if (cat && swipe.y > kJumpSwipe && swipe.y > std::abs(swipe.x)) {
            cat->jump();
        } else {
            // A jumper's home stays on the ground.
            item->setLandPos({item->getPositionX(), item->isAirborne() ? item->getLandPos().y : item->getPositionY()});
        }
    }
    releaseTouch();
    if (!item) return onPageTouchEnded(touch);
    if (isTap) onItemTapped(item);
}

// The frame marks the thing under the finger only: left on a playing story it looks like a mark of the tools.
void LivePages::releaseTouch() {
    if (touchItem) touchItem->setVisibleLineBox(false);
    if (touchItem && touchItem->isReplayDrag()) touchItem->move();
    touchItem = nullptr;
    finger_.reset();
}
