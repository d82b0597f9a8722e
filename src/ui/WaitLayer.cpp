/*
 * Builds the busy overlay with either an animation or a turning picture, and keeps at most one
 * when it is asked for through getWaitTip.
 */
#include "ui/WaitLayer.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/Layers.h"
#include "ui/Parts.h"
#include "ui/ScreenRegistry.h"
#include "ui/WaitingDots.h"

namespace {

constexpr float kPatienceSeconds = 240;
constexpr float kTurnSeconds = 4;

}  // namespace

REGISTER_SCREEN(WaitLayer, {.open = Global::getWaitTip});

WaitLayer::WaitLayer() {
    swallowTouches();
    runAction(Act::sequence(Act::delay(kPatienceSeconds), Act::removeSelf()));
}

WaitLayer* WaitLayer::create() {
    auto* layer = new WaitLayer;
    auto* animation = SkeletonAnimation::createWithFiles("ui/startloading/startloading", 2);
    layer->add(animation, kWinCenter - Vec2{0, 200})->setAnimation(0, "loading", true);
    return layer;
}

WaitLayer* WaitLayer::create(std::string_view imageFile) {
    auto* layer = new WaitLayer;
    layer->add(makeSprite(imageFile), kWinCenter)->runAction(Act::forever(Act::rotateBy(kTurnSeconds, 360)));
    return layer;
}

void WaitLayer::pointUpdate(float) {
    // Made at the first step, so an overlay that nobody steps has no dots.
    if (!dots_) dots_ = add(WaitingDots::create(Palette::kSoftBrown), kWinCenter + Vec2{20, 0});
    dots_->step();
}

void Global::getWaitTip() {
    // A call while the overlay is up does not restart its 240 seconds. Calls are not counted
    // either: one removeWaitTip answers several of them.
    if (!findLayer<WaitLayer>()) showLayer(WaitLayer::create());
}

void Global::removeWaitTip() {
    removeLayer<WaitLayer>();
}
