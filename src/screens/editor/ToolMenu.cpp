/*
 * Lays out the page arrows, the bag button and a fan of three toggles, each tied to a toolbar.
 * Taps on the bag or on a toggle go through `openToolbar()`, the one place that changes
 * `openKind_`, so at most one toolbar is in at a time. Callers report page changes and turns, and
 * `refreshArrows()` joins the turning state with the open toolbar to decide which arrows react.
 */
#include "screens/editor/ToolMenu.h"

#include <numbers>

#include "screens/editor/EditorStyle.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kBagPosition{150, 100};
constexpr float kFanRadius = 200;
constexpr float kFanSpeed = 1800;
// Where the fan folds to while a toolbar is in.
constexpr float kFoldedDegrees = -5;

struct FanButton {
    ToolMenu::Kind kind;
    std::string_view picture;
    std::string_view openPicture;
    float degrees;
};
// Each `Kind` needs a row, since `getToolbar()` looks it up with `at()`, which throws for a
// missing one. The last button already rests at the folded angle, so the others fold onto it.
constexpr FanButton kFanButtons[] = {
    {ToolMenu::Kind::Still, "staticitembtn01.png", "staticitembtn02.png", 90},
    {ToolMenu::Kind::Animated, "dynamicitembtn01.png", "dynamicitembtn02.png", 45},
    {ToolMenu::Kind::Interactive, "interactiveitembtn01.png", "interactiveitembtn02.png", kFoldedDegrees},
};

// Measured from the bag: 90 degrees gives (150, 300), and 45 degrees about (291, 241).
Vec2 fanPlaceAt(float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return kBagPosition + Vec2{std::cos(angle), std::sin(angle)} * kFanRadius;
}

// The time follows from the distance, so buttons fly equally fast: from 90 degrees to the folded
// place it is about 295 units, or 0.16 seconds.
ActionPtr flyTo(const Node* button, Vec2 place) {
    return Act::moveTo(button->getPosition().distance(place) / kFanSpeed, place);
}

}  // namespace

ToolMenu::ToolMenu(std::function<void()> onBackPage, std::function<void()> onAheadPage) : menu_(addMenuTo(this)) {
    itemBagBtn = addButton(menu_, "itembag.png", kBagPosition, [this] { toggleBag(); });

    constexpr TextStyle kArrowStyle = kEditorLabelStyle.fit(130);
    backArrow_ = {addButton(menu_, "buttonleft.png", {60, kWinCenter.y}, std::move(onBackPage)),
                  add(makeLabel(Text::previousPage, kArrowStyle), {180, kWinCenter.y})};
    aheadArrow_ = {addButton(menu_, "buttonright.png", {kWinSize.width - 60, kWinCenter.y}, std::move(onAheadPage)),
                   add(makeLabel(Text::nextPage, kArrowStyle), {kWinSize.width - 180, kWinCenter.y})};

    for (const auto& [kind, picture, openPicture, degrees] : kFanButtons) {
        const Vec2 place = fanPlaceAt(degrees);
        auto* button =
            addButton(menu_, makeToggle(picture, openPicture), place, [this, kind] { toolMenuCallback(kind); });
        button->setVisible(false);
        tools_[kind] = {button, place, ItemToolbar::create()};
        addChild(tools_[kind].toolbar);
    }
}

void ToolMenu::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

Node* ToolMenu::getItemBagBtn() const {
    return itemBagBtn;
}

Node* ToolMenu::getAheadPageBtn() const {
    return aheadArrow_.button;
}

void ToolMenu::toggleBag() {
    isBagOpen_ = !isBagOpen_;
    // Closing the bag takes an open toolbar out as well, and opening it starts with none in.
    openToolbar(std::nullopt);
    for (const auto& [kind, tool] : tools_) {
        // A flight may still end in a hide, which would make a button vanish just after the bag
        // has opened.
        tool.button->stopAllActions();
        tool.button->setPosition(tool.fanPlace);
        tool.button->setVisible(isBagOpen_);
    }
}

void ToolMenu::toolMenuCallback(Kind pressed) {
    // This can be called without a tap on the bag, and the next tap on the bag must then close the
    // fan.
    isBagOpen_ = true;
    // Pressing the open kind closes it. `openKind_` is up to date from here on, and the loop below
    // relies on that.
    openToolbar(openKind_ == pressed ? std::nullopt : std::optional(pressed));
    for (const auto& [kind, tool] : tools_) {
        // With no toolbar in, the whole fan returns; otherwise only the pressed button stays
        // visible, at the folded place.
        const bool stays = !openKind_ || kind == pressed;
        auto flight = flyTo(tool.button, openKind_ ? fanPlaceAt(kFoldedDegrees) : tool.fanPlace);
        tool.button->stopAllActions();
        if (stays) tool.button->setVisible(true);
        tool.button->runAction(stays ? std::move(flight) : Act::sequence(std::move(flight), Act::hide()));
    }
}

void ToolMenu::openToolbar(std::optional<Kind> opened) {
    // `getOpenToolbar()` reads `openKind_`, so the old toolbar must be sent out before the new
    // kind is stored.
    if (openKind_) getOpenToolbar()->toolbarMoveOut();
    openKind_ = opened;
    if (openKind_) getOpenToolbar()->toolbarMoveIn();
    for (const auto& [kind, tool] : tools_) tool.button->setSelectedIndex(kind == opened ? 1 : 0);
    refreshArrows();
}

void ToolMenu::showPage(int page, int pageNum) {
    // Pages count from 1: on page 1 of 3 only the arrow ahead shows, and a single page has
    // neither.
    backArrow_.setVisible(page > 1);
    aheadArrow_.setVisible(page < pageNum);
}

void ToolMenu::setTurningPage(bool isTurning) {
    isTurningPage_ = isTurning;
    refreshArrows();
}

void ToolMenu::refreshArrows() {
    // An open toolbar covers the left arrow.
    backArrow_.button->setEnabled(!isTurningPage_ && !openKind_);
    aheadArrow_.button->setEnabled(!isTurningPage_);
}

void ToolMenu::PageArrow::setVisible(bool visible) const {
    button->setVisible(visible);
    label->setVisible(visible);
}
