// An item's art, place and size.
#include "items/Item.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemCanvas.h"
#include "items/LivePages.h"
#include "items/SpineCache.h"

namespace {

constexpr float kShrinkPerWindowHeight = 1.25f;
constexpr int kMouseLoops = 4;

std::string pictureNameOf(int itemId, std::string_view suffix = "") {
    return fmt::format("item{:02}{}.png", itemId, suffix);
}

bool hasSkeleton(int itemId) {
    const std::string base = Item::skeletonPathOf(itemId);
    return Files::exists(base + ".json") && Files::exists(base + ".atlas") &&
           SpineCache::getInstance()->getSkeletonDataFromCache(base);
}

SkeletonAnimation* makeSkeleton(int itemId) {
    return SkeletonAnimation::createWithData(
        SpineCache::getInstance()->getSkeletonDataFromCache(Item::skeletonPathOf(itemId)));
}

}  // namespace

Item::Item() {
    gridNode_ = add(NodeGrid::create());
    for (Node* node : std::initializer_list<Node*>{this, gridNode_}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
}

Item* Item::creatWithNormal(const Record::ItemInfo& info, int trimPercent) {
    auto* item = new Item;
    item->initWithNormal(info, trimPercent);
    return item;
}

Item* Item::createStandIn(int itemId, int trimPercent) {
    Item* item = creatWithNormal({}, trimPercent);
    item->itemId_ = itemId;
    return item;
}

std::string Item::skeletonPathOf(int itemId) {
    return fmt::format("item/item{0:02}/item{0:02}", itemId);
}

void Item::initWithNormal(const Record::ItemInfo& info, int trimPercent) {
    // Every row of the catalogue belongs to a background, so a record without one was not found there.
    copyRecord(info.storyBgIdList.empty() ? Record::ItemInfo{} : info, trimPercent);
    isResExist_ = isResFileExist();
    if (isResExist_) {
        addItem();
        initReplayTouchAndDrag();
    } else {
        addMissItem();
    }
    addEditingParts();
}

void Item::copyRecord(const Record::ItemInfo& info, int trimPercent) {
    itemId_ = info.itemId;
    itemKind_ = info.kind;
    partIds_ = info.partIdList;
    depthScale_ = static_cast<DepthScale>(info.isDepthScale);
    moveMode_ = static_cast<MoveMode>(info.moveMode);
    faceDir_ = static_cast<float>(info.walkScale);
    itemTrim_ = static_cast<float>(trimPercent) / 100;
}

bool Item::hasSkeletonKind() const {
    return itemKind_ == ItemKind::Skeleton || itemKind_ == ItemKind::RandomSkeleton;
}

bool Item::isResFileExist() const {
    if (!partIds_.empty()) return std::ranges::all_of(partIds_, hasSkeleton);
    if (hasSkeletonKind() && itemId_ != ItemId::kPlane) return hasSkeleton(itemId_);
    return itemKind_ >= ItemKind::Still && itemKind_ <= ItemKind::Snow &&
           SpriteFrameCache::contains(pictureNameOf(itemId_));
}

void Item::initReplayTouchAndDrag() {
    replayTouch_ = Global::isInteractiveItem(itemId_, false);
    replayDrag_ = itemId_ == ItemId::kPlane;
}

void Item::addItem() {
    if (!partIds_.empty()) {
        std::vector<SkeletonAnimation*> parts;
        std::ranges::transform(partIds_, std::back_inserter(parts), makeSkeleton);
        showParts(parts);
    } else if (!hasSkeletonKind()) {
        showPicture(Sprite::createWithFrame(pictureNameOf(itemId_)));
    } else if (itemId_ == ItemId::kPlane) {
        addPlane();
    } else if (itemId_ == ItemId::kMouse) {
        addMouse();
    } else {
        showSkeleton(makeSkeleton(itemId_));
        restBetweenMoves();
    }
}

void Item::addMissItem() {
    showPicture(Sprite::createWithFrame("cantfind.png"));
}

void Item::showPicture(Sprite* picture) {
    picture_ = gridNode_->add(picture);
    setContentSize(picture->getContentSize());
}

void Item::showSkeleton(SkeletonAnimation* skeleton) {
    setContentSize(skeleton->getBoundingBox().size);
    skeleton_ = gridNode_->add(skeleton, {0, -getHeight() / 2});
}

void Item::showParts(const std::vector<SkeletonAnimation*>& parts) {
    parts_ = parts;
    Size row;
    for (auto* part : parts) {
        const Size size = part->getBoundingBox().size;
        gridNode_->add(part, {row.width + size.width / 2, -size.height / 2});
        row = {row.width + size.width, std::max(row.height, size.height)};
    }
    for (auto* part : parts) part->setPositionX(part->getPositionX() - row.width / 2);
    setContentSize(row);
}

void Item::addPlane() {
    showPicture(Sprite::createWithFrame(pictureNameOf(itemId_)));
    overlaySprite_ = picture_->add(Sprite::createWithFrame(pictureNameOf(itemId_, "_3")), {12, getHeight() / 2 + 6});
}

// The mouse stands behind its hole, and a stencil hides whatever of it is below the ground.
void Item::addMouse() {
    setContentSize(gridNode_->add(Sprite::createWithFrame(pictureNameOf(itemId_, "_1")))->getContentSize());

    auto* ground = Sprite::createWithFrame(pictureNameOf(itemId_, "_2"));
    auto* clip = add(ClippingNode::create(ground, 0.3f), {0, -ground->getHeight() / 2 - 20}, -1);
    clip->setInverted(true);
    clip->setContentSize(ground->getContentSize());
    clip->setCascadeOpacityEnabled(true);

    skeleton_ = makeSkeleton(itemId_);
    mouseHidingPlace_ = {0, -skeleton_->getBoundingBox().size.height / 2 + 22};
    clip->add(skeleton_, mouseHidingPlace_);
    skeleton_->setCompleteListener([this](int /*track*/, int loopCount) {
        if (loopCount == kMouseLoops) hideMouse();
    });
}

void Item::setItemPosition(Vec2 position) {
    setPosition(position);
    if (depthScale_ == DepthScale::Fixed) applyScale(itemScaleY_ * itemTrim_);
    if (depthScale_ != DepthScale::ByHeight) return;

    const float depth = 1 - kShrinkPerWindowHeight * position.y / kWinSize.height;
    const float wanted = itemTrim_ * depth;
    const float scale = std::clamp(wanted, kMinScale, kMaxScale);
    // Beyond the limits it keeps the size that it had. One that is rebuilt there has had none, and takes the limit.
    if (std::exchange(hasBeenPlaced_, true) && scale != wanted) return;
    itemScaleY_ = scale == wanted || itemTrim_ == 0 ? depth : scale / itemTrim_;
    applyScale(scale);
}

void Item::changeItemTrim(float trim) {
    const float scale = itemScaleY_ * trim;
    if (!(scale >= kMinScale && scale <= kMaxScale)) return;
    itemTrim_ = trim;
    applyScale(scale);
}

// The buttons keep their size on screen.
void Item::applyScale(float scale) {
    itemScale_ = scale;
    setScale(scale);
    if (scale == 0) return;
    for (Node* button : {scaleBtn_, deleteBtn_})
        if (button) button->setScale(1 / scale);
}

Rect Item::getBoundingBox() const {
    const Size size = getContentSize() * itemScale_;
    return {convertToWorldSpace({}) - size.center(), size};
}

LivePages* Item::getPlayer() const {
    return getAncestor<LivePages>();
}

ItemCanvas* Item::getCanvas() const {
    return getAncestor<ItemCanvas>();
}
