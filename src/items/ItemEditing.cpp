// The editor's handles on an item: the selection frame, the scale button and delete mode.
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/scene/Director.h"
#include "items/Item.h"
#include "items/ItemCanvas.h"
#include "model/Text.h"
#include "ui/Buttons.h"
#include "ui/Click.h"

namespace {

constexpr Color kFrameColor{207, 169, 114};
constexpr float kFrameRadius = 3;
constexpr float kShortestDash = 20;
// Odd, so that a side that opens with a dash also closes with one: 10 dashes and 9 gaps.
constexpr float kDashesAndGapsAcross = 19;
constexpr float kScaleButtonLift = 100;
// Clear of the editor's row of buttons.
constexpr float kLowestButtonY = 260;

// The direction must have length 1, and the dash must be above zero or the loop would not end. The
// last dash is cut at the end of the side: length 90 with dash 20 gives 0-20, 40-60 and 80-90.
void drawDashes(DrawNode* node, Vec2 from, Vec2 direction, float length, float dash) {
    for (float start = 0; start < length; start += 2 * dash)
        node->drawSegment(from + direction * start, from + direction * std::min(start + dash, length), kFrameRadius,
                          kFrameColor);
}

}  // namespace

void Item::addEditingParts() {
    addLineBox();
    addScaleBtn();
}

void Item::addLineBox() {
    lineBox = add(DrawNode::create());
    lineBox->setVisible(false);
    const auto [width, height] = getContentSize();
    // Width 760 gives dashes of 40; width 190 would give 10, which is raised to 20. The upright
    // sides use the same dash, so all four match.
    const float dash = std::max(width / kDashesAndGapsAcross, kShortestDash);
    for (const float side : {-0.5f, 0.5f}) {
        drawDashes(lineBox, {-width / 2, side * height}, {1, 0}, width, dash);
        drawDashes(lineBox, {side * width, -height / 2}, {0, 1}, height, dash);
    }
}

void Item::addScaleBtn() {
    scaleBtn = addButton(this, Text::resizeItem, "surebtn01.png", {0, getHeight() / 2 + kScaleButtonLift}, [this] {
        if (auto* canvas = getCanvas()) canvas->setItemTouchScaleEnable(true);
    });
    scaleBtn->setVisible(false);
    // Keeps the item's own fading from reaching the button.
    scaleBtn->getParent()->setCascadeOpacityEnabled(false);
}

// The button is a child of the item, so the spot is worked out in the window and then converted
// back into the item's space.
void Item::keepScaleBtnInView() {
    const Rect box = getBoundingBox();
    const Vec2 margin = scaleBtn->getCenter();
    const bool fitsAbove = box.maxY() + kScaleButtonLift + margin.y <= kWinSize.height;
    // Above the item if the whole button fits there, else below it. With the item's lower edge at
    // 300, the button would land at 200 and is raised to 260.
    const float y = fitsAbove ? box.maxY() + kScaleButtonLift : std::max(box.minY() - kScaleButtonLift, kLowestButtonY);
    scaleBtn->setPosition(convertToNodeSpace({std::clamp(box.center().x, margin.x, kWinSize.width - margin.x), y}));
}

void Item::setVisibleLineBox(bool show) {
    // Leaves both parts as they are, and they start hidden.
    if (isResExist_ && isWeather()) return;
    lineBox->setVisible(show);
    scaleBtn->setVisible(show);
}

bool Item::isVisibleLineBox() const {
    return lineBox->isVisible();
}

// Returns the button, whose parent is the tagged menu. Removing by that tag takes both away.
Node* Item::addRemoveButton(Vec2 position) {
    auto* menu = add(Menu::create());
    menu->setTag(ChildTag::DeleteMenu);
    menu->setCascadeOpacityEnabled(false);
    auto* button = menu->add(MyButton::create("removebtn01.png"), position);
    button->setCallback([this] { deleteItem(); });
    return button;
}

void Item::addDeleteBtn(float /*dt*/) {
    // A repeated call must not add a second menu under the same tag.
    if (isDeleteMode()) return;
    deleteBtn = addRemoveButton(getCenter());
    deleteBtn->setScale(scaleBtn->getScale());
    startShake();
    if (auto* canvas = getCanvas()) canvas->setDeleteBtnMenu(deleteBtn->getParent());
}

void Item::removeDeleteBtn() {
    // Has to come before move(), which for weather may add a new menu under this very tag.
    removeChildByTag(ChildTag::DeleteMenu);
    deleteBtn = nullptr;
    stopShake();
    move();
    if (auto* canvas = getCanvas()) canvas->setDeleteBtnMenu(nullptr);
}

void Item::startShake() {
    constexpr int kCells = 16;
    constexpr float kRange = 8;
    // The flag keeps repeated calls from stacking endless shakes on the grid.
    if (std::exchange(isShaking_, true)) return;
    gridNode->runAction(Act::forever(Act::shakeGrid(1, kCells, kRange)));
}

void Item::stopShake() {
    isShaking_ = false;
    gridNode->stopAllActions();
    // Stopping the action alone would leave the picture bent as the last step had it.
    gridNode->removeGrid();
}

void Item::deleteItem() {
    Global::playButtonEffect();
    // The canvas is found among the ancestors, so it must be told before the item leaves its
    // parent. Weather's button comes here without delete mode, hence the inner test. Nothing may
    // use the item after removeFromParent(), which can release it.
    if (auto* canvas = getCanvas()) {
        if (isDeleteMode()) canvas->setDeleteBtnMenu(nullptr);
        canvas->onItemDeleted(this);
    }
    removeFromParent();
}

void Item::showChooseAnimationLayer() {
    if (auto* canvas = getCanvas()) canvas->openAnimationChooser(this);
}
