#include "screens/editor/choosers/ChooseAnimationLayer.h"

#include <algorithm>

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/Item.h"
#include "items/SpineCache.h"
#include "screens/editor/choosers/ChoiceBox.h"
#include "storage/MySqlite.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Rect kBox{{40, 150}, {1350, 540}};
constexpr int kColumns = 3;
// The box holds two whole rows at rest, so that no row stands sliced by its band.
constexpr float kRowHeight = kBox.size.height / 2;
constexpr Size kCellSize{350, 240};
constexpr Size kPreviewSize{310, 205};
// Poses looked at over one play of a move, to find the room that all of it takes.
constexpr int kMoveSamples = 24;

Rect unite(const Rect& first, const Rect& second) {
    const Vec2 low{std::min(first.minX(), second.minX()), std::min(first.minY(), second.minY())};
    return {low, {std::max(first.maxX(), second.maxX()) - low.x, std::max(first.maxY(), second.maxY()) - low.y}};
}

// The box that holds every pose of the move, so that a jump or a wave stays inside its tile as it plays. The move
// starts again from its beginning afterwards.
Rect boxOfMove(SkeletonAnimation* preview, std::string_view name) {
    preview->setAnimation(0, name, true);
    const float step = preview->getAnimationDuration(name) / kMoveSamples;
    Rect box = preview->getBoundingBox();
    for (int sample = 1; step > 0 && sample < kMoveSamples; ++sample) {
        preview->update(step);
        box = unite(box, preview->getBoundingBox());
    }
    preview->setAnimation(0, name, true);
    return box;
}

}  // namespace

// The panda's moves, for a panda that stands unseen on whatever runs.
REGISTER_SCREEN(ChooseAnimationLayer, {.open = [] {
                    constexpr int kPanda = 331;
                    Item* panda =
                        runningScene()->add(Item::create(MySqlite::catalogue()->getItemInfoById(kPanda), 100));
                    panda->setVisible(false);
                    showLayer(ChooseAnimationLayer::create(panda));
                }});

ChooseAnimationLayer::ChooseAnimationLayer(Item* item)
    : PanelLayer(Backdrop::Shade), item_(item), animationNameList(Item::animationNamesOf(item->getItemId())) {
    Node* frame = addChoicePanel(panel_, [this] { leave(); });
    table_ = addChoiceBox(frame, kBox, Text::chooseAnimationTitle)
                 ->add(ListView::create(
                     kBox.size, kRowHeight, [this] { return countRows(animationNameList.size(), kColumns); },
                     std::bind_front(&ChooseAnimationLayer::buildRow, this)));
    // The arrow under the box's middle keeps clear of the button at its right, and stands under the box's foot, not
    // across it.
    constexpr float kFootHeight = 26;
    addScrollHint(table_, {-kBox.size.width / 2 + 34, -kFootHeight});
    // Inside the frame's border, as in the other choosers.
    sureButton = addButton(frame, Text::ok, "surebtn01.png", {frame->getWidth() - 175, 80}, [this] {
        item_->setChooseAnimationName(std::string(selectAnimationName));
        leave();
    });
    sureButton->setEnabled(false);
    offerGuide(runningScene(), GuideId::ChooseAnimation, guideAnimationButton);
}

ChooseAnimationLayer::~ChooseAnimationLayer() = default;

void ChooseAnimationLayer::buildRow(Node* row, int rowIndex) {
    for (int column = 0; column < kColumns; ++column) {
        const std::size_t index = rowIndex * kColumns + column;
        if (index >= animationNameList.size()) break;
        const std::string_view name = animationNameList[index];
        Node* button = addChoiceButton(row, kCellSize, {230 + 430 * column, kRowHeight / 2},
                                       [this, name] { selectAnimationCallback(name); });
        addPreview(button, name);
        addChoiceTick(button, name == selectAnimationName);
        if (index == 0) guideAnimationButton = button;
    }
}

void ChooseAnimationLayer::addPreview(Node* button, std::string_view name) const {
    auto* preview = SkeletonAnimation::createWithData(
        SpineCache::getInstance()->getSkeletonDataFromCache(Item::skeletonPathOf(item_->getItemId())));
    if (!preview->hasData()) return;
    const Rect box = boxOfMove(preview, name);
    const float scale = std::min(kPreviewSize.width / box.size.width, kPreviewSize.height / box.size.height);
    preview->setScale(scale);
    button->add(preview, button->getCenter() - box.center() * scale);
}

void ChooseAnimationLayer::selectAnimationCallback(std::string_view name) {
    selectAnimationName = name == selectAnimationName ? std::string_view() : name;
    sureButton->setEnabled(!selectAnimationName.empty());
    table_->reloadKeepingPlace();
}

void ChooseAnimationLayer::leave() {
    item_->move();
    close();
}
