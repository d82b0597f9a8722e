/*
 * Shows one bubble of text at a time on a node, and finds it again by its tag. It goes by a timed
 * action or by a tap, whichever comes first.
 */
#include "ui/Toast.h"

#include "engine/actions/Actions.h"
#include "ui/Layers.h"
#include "ui/Parts.h"

namespace Global {
namespace {

constexpr float kSecondsPerByte = 0.15f;

}  // namespace

void showInfo(std::string_view text) {
    showResultInfo(text, runningScene());
}

void showResultInfo(std::string_view text, Node* parent) {
    if (text.empty() || !parent) return;
    // Two at once would cover each other.
    parent->removeChildByTag(ScreenTag::Toast);
    auto* toast = makeBubble("headbox.png", text, Palette::kSoftBrown);
    toast->setPosition(parent->convertToNodeSpace(kWinCenter));
    parent->addChild(toast, ZBand::Toast, ScreenTag::Toast);
    // Counts bytes, not characters: 20 bytes stay for 3 seconds, and a letter of three UTF-8 bytes
    // adds three times as much as a Latin one.
    toast->runAction(Act::sequence(Act::delay(kSecondsPerByte * text.size()), Act::removeSelf()));
    toast->addTouchListener({.onBegan = [toast](const Touch& touch) {
        if (!toast->containsWorldPoint(touch.location)) return false;
        toast->removeFromParent();
        return true;
    }});
}

Node* findInfo() {
    return runningScene() ? runningScene()->getChildByTag(ScreenTag::Toast) : nullptr;
}

void hideInfo() {
    if (runningScene()) runningScene()->removeChildByTag(ScreenTag::Toast);
}

}  // namespace Global
