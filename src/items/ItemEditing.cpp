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
constexpr float kDashesAndGapsAcross = 19;
constexpr float kScaleButtonLift = 100;
// Clear of the editor's row of buttons.
constexpr float kLowestButtonY = 260;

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
    lineBox_ = add(DrawNode::create());
    lineBox_->setVisible(false);
    const auto [width, height] = getContentSize();
    const float dash = std::max(width / kDashesAndGapsAcross, kShortestDash);
    for (const float side : {-0.5f, 0.5f}) {
        drawDashes(lineBox_, {-width / 2, side * height}, {1, 0}, width, dash);
        drawDashes(lineBox_, {side * width, -height / 2}, {0, 1}, height, dash);
    }
}

void Item::addScaleBtn() {
    scaleBtn_ = addButton(this, Text::resizeItem, "surebtn01.png", {0, getHeight() / 2 + kScaleButtonLift}, [this] {
        if (auto* canvas = getCanvas()) canvas->setItemTouchScaleEnable(true);
    });
    scaleBtn_->setVisible(false);
    scaleBtn_->getParent()->setCascadeOpacityEnabled(false);
}

void Item::keepScaleBtnInView() {
    const Rect box = getBoundingBox();
    const Vec2 margin = scaleBtn_->getCenter();
    const bool fitsAbove = box.maxY() + kScaleButtonLift + margin.y <= kWinSize.height;
    const float y = fitsAbove ? box.maxY() + kScaleButtonLift : std::max(box.minY() - kScaleButtonLift, kLowestButtonY);
    scaleBtn_->setPosition(convertToNodeSpace({std::clamp(box.center().x, margin.x, kWinSize.width - margin.x), y}));
}

void Item::setVisibleLineBox(bool show) {
    if (isResExist_ && isWeather()) return;
    lineBox_->setVisible(show);
    scaleBtn_->setVisible(show);
}

bool Item::isVisibleLineBox() const {
    return lineBox_->isVisible();
}

Node* Item::addRemoveButton(Vec2 position) {
    auto* menu = add(Menu::create());
    menu->setTag(ChildTag::DeleteMenu);
    menu->setCascadeOpacityEnabled(false);
    auto* button = menu->add(MyButton::create("removebtn01.png"), position);
    button->setCallback([this] { deleteItem(); });
    return button;
}

void Item::addDeleteBtn(float /*dt*/) {
    if (isDeleteMode()) return;
    deleteBtn_ = addRemoveButton(getCenter());
    deleteBtn_->setScale(scaleBtn_->getScale());
    startShake();
    if (auto* canvas = getCanvas()) canvas->setDeleteBtnMenu(deleteBtn_->getParent());
}

void Item::removeDeleteBtn() {
    removeChildByTag(ChildTag::DeleteMenu);
    deleteBtn_ = nullptr;
    stopShake();
    move();
    if (auto* canvas = getCanvas()) canvas->setDeleteBtnMenu(nullptr);
}

void Item::startShake() {
    constexpr int kCells = 16;
    constexpr float kRange = 8;
    if (std::exchange(isShaking_, true)) return;
    gridNode_->runAction(Act::forever(Act::shakeGrid(1, kCells, kRange)));
}

void Item::stopShake() {
    isShaking_ = false;
    gridNode_->stopAllActions();
    gridNode_->removeGrid();
}

void Item::deleteItem() {
    Global::playButtonEffect();
    if (auto* canvas = getCanvas()) {
        if (isDeleteMode()) canvas->setDeleteBtnMenu(nullptr);
        canvas->onItemDeleted(this);
    }
    removeFromParent();
}

void Item::showChooseAnimationLayer() {
    if (auto* canvas = getCanvas()) canvas->openAnimationChooser(this);
}
