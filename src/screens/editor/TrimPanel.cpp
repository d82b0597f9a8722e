/*
 * Scales one item's trim from pinches, wheel notches or button taps, which all end in
 * `scaleTrimBy()`. The constructor sets up the controls and one touch listener, and `open()` and
 * `close()` switch visibility and listener together. The touch callbacks keep finger places in
 * `fingers_`, from which `moveFinger()` derives a factor.
 */
#include "screens/editor/TrimPanel.h"

#include "items/Item.h"
#include "ui/Kit.h"

namespace {

// One notch of the wheel, or one tap on a sizing button.
constexpr float kFactorPerNotch = 1.1f;
// From the middle of Done to the middle of the picture that shows what to do, with a sizing button on each side.
constexpr float kHintDistance = 380;
constexpr float kSizingButtonDistance = 150;

}  // namespace

TrimPanel::TrimPanel() : controls_(add(Node::create())) {
    addButton(controls_, Text::stopResizing, "refusebtn01.png", {}, [this] { close(); });
    hint_ = controls_->add(makeSprite("trimhint.png"));
    // A mouse without a wheel sizes by taps.
    Menu* sizing = addMenuTo(hint_);
    // The two buttons use inverse factors, so one tap on each cancels out unless a limit was
    // reached between.
    addButton(sizing, "trimsmaller.png", hint_->getCenter() - Vec2{kSizingButtonDistance, 0},
              [this] { scaleTrimBy(1 / kFactorPerNotch); });
    addButton(sizing, "trimbigger.png", hint_->getCenter() + Vec2{kSizingButtonDistance, 0},
              [this] { scaleTrimBy(kFactorPerNotch); });

    const auto lift = [this](const Touch& touch) { fingers_.erase(touch.id); };
    listener_ = addTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                // A third finger is not stored, but its touch is still taken.
                if (fingers_.size() < 2) fingers_[touch.id] = touch.location;
                return true;
            },
        .onMoved = [this](const Touch& touch) { moveFinger(touch); },
        .onEnded = lift,
        .onCancelled = lift,
        .onWheel =
            [this](Vec2, float notches) {
                // Notches may be negative: 2 give a factor of 1.21, and -1 gives about 0.91.
                scaleTrimBy(std::pow(kFactorPerNotch, notches));
                return true;
            },
    });
    // Needs `listener_`, so it comes last.
    close();
}

void TrimPanel::open(Item* item) {
    item_ = item;
    Node* scaleButton = item->getScaleBtn();
    scaleButton->setVisible(false);
    controls_->setPosition(convertToNodeSpace(scaleButton->getWorldBox().center()));
    // The hint goes towards the middle of the window, where there is room for it.
    hint_->setPositionX(controls_->getPositionX() < kWinCenter.x ? kHintDistance : -kHintDistance);
    setVisible(true);
    listener_->isEnabled = true;
}

void TrimPanel::close() {
    // The handle is weak, so an item deleted meanwhile is skipped.
    if (item_) item_->getScaleBtn()->setVisible(true);
    item_ = nullptr;
    setVisible(false);
    listener_->isEnabled = false;
}

void TrimPanel::moveFinger(const Touch& touch) {
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) return;
    // With a single finger both ends are the same entry and the spread is 0, so nothing is scaled.
    const auto spread = [this] { return fingers_.begin()->second.distance(fingers_.rbegin()->second); };
    const float before = spread();
    finger->second = touch.location;
    // Both checks matter: a spread of 0 before would divide by zero, and one of 0 after would give
    // a factor of 0. From 200 to 300 units the factor is 1.5.
    if (before > 0 && spread() > 0) scaleTrimBy(spread() / before);
}

void TrimPanel::scaleTrimBy(float factor) {
    // The limits apply to the resulting trim, not to the factor, so a large jump stops exactly at
    // the limit.
    if (item_) item_->changeItemTrim(std::clamp(item_->getItemTrim() * factor, Item::kMinScale, Item::kMaxScale));
}
