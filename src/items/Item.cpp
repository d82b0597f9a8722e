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

// At 0.4 of the window's height the depth is 1 - 1.25 * 0.4 = 0.5. At 0.6 it is 0.25, which with a
// trim of 1 is just kMinScale.
constexpr float kShrinkPerWindowHeight = 1.25f;
constexpr int kMouseLoops = 4;

std::string pictureNameOf(int itemId, std::string_view suffix = "") {
    return fmt::format("item{:02}{}.png", itemId, suffix);
}

// The files are looked for first, so the cache is asked to load only a skeleton that has both.
// Success also means that makeSkeleton will find its data.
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

// Colour and opacity must cascade through both nodes, because the art hangs under gridNode and not
// directly under the item.
Item::Item() {
    gridNode = add(NodeGrid::create());
    for (Node* node : std::initializer_list<Node*>{this, gridNode}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
}

Item* Item::creatWithNormal(const Record::ItemInfo& info, int trimPercent) {
    auto* item = new Item;
    item->initWithNormal(info, trimPercent);
    return item;
}

// The id is set after the building, so the art is looked up for a blank record, while getItemId
// still gives the saved id.
Item* Item::createStandIn(int itemId, int trimPercent) {
    Item* item = creatWithNormal({}, trimPercent);
    item->itemId = itemId;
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

// The trim comes in percent and is kept as a factor: 80 becomes 0.8. It is kept even when the
// record is blank.
void Item::copyRecord(const Record::ItemInfo& info, int trimPercent) {
    itemId = info.itemId;
    itemKind = info.kind;
    partIds = info.partIdList;
    depthScale = static_cast<DepthScale>(info.isDepthScale);
    moveMode = static_cast<MoveMode>(info.moveMode);
    faceDir = static_cast<float>(info.walkScale);
    itemTrim = static_cast<float>(trimPercent) / 100;
}

bool Item::hasSkeletonKind() const {
    return itemKind == ItemKind::Skeleton || itemKind == ItemKind::RandomSkeleton;
}

// Must agree with the branches of addItem, which builds without checking again. A composite needs
// every one of its parts. The plane has a skeleton kind but is drawn from pictures, so it goes on
// to the check of its sprite frame.
bool Item::isResFileExist() const {
    if (!partIds.empty()) return std::ranges::all_of(partIds, hasSkeleton);
    if (hasSkeletonKind() && itemId != ItemId::kPlane) return hasSkeleton(itemId);
    return itemKind >= ItemKind::Still && itemKind <= ItemKind::Snow &&
           SpriteFrameCache::contains(pictureNameOf(itemId));
}

void Item::initReplayTouchAndDrag() {
    replayTouch = Global::isInteractiveItem(itemId, false);
    replayDrag = itemId == ItemId::kPlane;
}

// Parts win over the kind, and the plane and the mouse are taken out before the general skeleton
// case, as both have a skeleton kind but their own construction.
void Item::addItem() {
    if (!partIds.empty()) {
        std::vector<SkeletonAnimation*> parts;
        std::ranges::transform(partIds, std::back_inserter(parts), makeSkeleton);
        showParts(parts);
    } else if (!hasSkeletonKind()) {
        showPicture(Sprite::createWithFrame(pictureNameOf(itemId)));
    } else if (itemId == ItemId::kPlane) {
        addPlane();
    } else if (itemId == ItemId::kMouse) {
        addMouse();
    } else {
        showSkeleton(makeSkeleton(itemId));
        restBetweenMoves();
    }
}

void Item::addMissItem() {
    showPicture(Sprite::createWithFrame("cantfind.png"));
}

void Item::showPicture(Sprite* art) {
    picture = gridNode->add(art);
    setContentSize(art->getContentSize());
}

void Item::showSkeleton(SkeletonAnimation* art) {
    // The size must be set first, because the next line reads the item's height from it. Art 200
    // high is placed at y -100.
    setContentSize(art->getBoundingBox().size);
    skeleton = gridNode->add(art, {0, -getHeight() / 2});
}

// Lays the parts side by side from x 0, then shifts the row to centre it. Widths 100 and 60 put
// the parts at 50 and 130 in a row of 160; the shift by 80 leaves them at -30 and 50. The height
// is that of the tallest part, and each part is centred vertically for itself.
void Item::showParts(const std::vector<SkeletonAnimation*>& parts) {
    parts_ = parts;
    Size row;
    for (auto* part : parts) {
        const Size size = part->getBoundingBox().size;
        gridNode->add(part, {row.width + size.width / 2, -size.height / 2});
        row = {row.width + size.width, std::max(row.height, size.height)};
    }
    for (auto* part : parts) part->setPositionX(part->getPositionX() - row.width / 2);
    setContentSize(row);
}

void Item::addPlane() {
    showPicture(Sprite::createWithFrame(pictureNameOf(itemId)));
    // The overlay is a child of the picture, so it follows whatever moves or turns the picture.
    // showPicture has to run first, as it sets both the picture and the height used here.
    overlaySprite = picture->add(Sprite::createWithFrame(pictureNameOf(itemId, "_3")), {12, getHeight() / 2 + 6});
}

// The mouse stands behind its hole, and a stencil hides whatever of it is below the ground.
void Item::addMouse() {
    // The item's size is that of the hole's picture alone; the mouse does not count.
    setContentSize(gridNode->add(Sprite::createWithFrame(pictureNameOf(itemId, "_1")))->getContentSize());

    auto* ground = Sprite::createWithFrame(pictureNameOf(itemId, "_2"));
    // The clip hangs on the item itself, at z -1 behind gridNode, so the constructor's cascade
    // settings do not cover it and opacity is switched on below.
    auto* clip = add(ClippingNode::create(ground, 0.3f), {0, -ground->getHeight() / 2 - 20}, -1);
    clip->setInverted(true);
    clip->setContentSize(ground->getContentSize());
    clip->setCascadeOpacityEnabled(true);

    skeleton = makeSkeleton(itemId);
    // Kept in a member because it is the place the mouse starts from. A skeleton 100 high is put
    // at y -28 within the clip.
    mouseHidingPlace_ = {0, -skeleton->getBoundingBox().size.height / 2 + 22};
    clip->add(skeleton, mouseHidingPlace_);
    // Counts completed loops, and the fourth one sends the mouse into hiding.
    skeleton->setCompleteListener([this](int /*track*/, int loopCount) {
        if (loopCount == kMouseLoops) hideMouse();
    });
}

// The position is always taken; only the scale can be held back. With a trim of 1, y at 0.4 of the
// window gives a scale of 0.5. At 0.8 the depth is 0, which the limits raise to 0.25, so an item
// placed before keeps its old scale.
void Item::setItemPosition(Vec2 position) {
    setPosition(position);
    if (depthScale == DepthScale::Fixed) applyScale(itemScaleY * itemTrim);
    if (depthScale != DepthScale::ByHeight) return;

    const float depth = 1 - kShrinkPerWindowHeight * position.y / kWinSize.height;
    const float wanted = itemTrim * depth;
    const float scale = std::clamp(wanted, kMinScale, kMaxScale);
    // Beyond the limits it keeps the size that it had. One that is rebuilt there has had none, and takes the limit.
    if (std::exchange(hasBeenPlaced_, true) && scale != wanted) return;
    // Keeps itemScaleY * itemTrim equal to the scale applied, which changeItemTrim builds on. A
    // trim of 0.5 at depth 0.3 wants 0.15 and gets 0.25, so 0.25 / 0.5 = 0.5 is stored. The test
    // for 0 avoids a division by zero.
    itemScaleY = scale == wanted || itemTrim == 0 ? depth : scale / itemTrim;
    applyScale(scale);
}

void Item::changeItemTrim(float trim) {
    const float scale = itemScaleY * trim;
    // Written as a negation so that a scale that is not a number is refused too. With itemScaleY
    // 0.5, a trim of 3 gives 1.5 and passes, and 3.2 gives 1.6 and changes nothing.
    if (!(scale >= kMinScale && scale <= kMaxScale)) return;
    itemTrim = trim;
    applyScale(scale);
}

// The buttons keep their size on screen.
void Item::applyScale(float scale) {
    itemScale = scale;
    setScale(scale);
    // A scale of 0 has no inverse, so the buttons are left alone. At 0.5 they are scaled by 2 to
    // make up for it.
    if (scale == 0) return;
    for (Node* button : {scaleBtn, deleteBtn})
        if (button) button->setScale(1 / scale);
}

// The item's origin is the middle of its art, so half the size is taken off to reach the corner.
// Only itemScale enters the size: art of 200 by 100 at 0.5 gives a box of 100 by 50, whatever the
// scale of its parents.
Rect Item::getBoundingBox() const {
    const Size size = getContentSize() * itemScale;
    return {convertToWorldSpace({}) - size.center(), size};
}

// Searches upwards on each call, so the answer changes when the item is moved to another page.
LivePages* Item::getPlayer() const {
    return getAncestor<LivePages>();
}

ItemCanvas* Item::getCanvas() const {
    return getAncestor<ItemCanvas>();
}
