/*
 * Drives the hub's idle motion with endless actions that run on the nodes themselves, so nothing
 * here keeps state or needs an update call. Figures and the glow repeat a fixed cycle, while each
 * cloud chooses a new course whenever it finishes one.
 */
#include "screens/hub/HubLife.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/Random.h"
#include "ui/MyButton.h"
#include "ui/Parts.h"

namespace HubLife {
namespace {

constexpr int kCloudCount = 4;
constexpr int kCloudPictures = 3;
constexpr float kCloudScale = 0.5f;
constexpr float kCloudBand = 250;
constexpr float kSlowestCloud = 60;
constexpr float kFastestCloud = 120;

constexpr std::uint8_t kBrightestGlow = 180;

// One leg of the way. The skeleton is mirrored when the leg begins, not when the action is built,
// and its horizontal scale is overwritten with 1 or -1; to resize a figure, scale the button
// around it.
ActionPtr walk(Node* skeleton, Facing drawnFacing, float distance, float speed) {
    const Facing way = distance < 0 ? Facing::Left : Facing::Right;
    return Act::sequence(Act::call([=] { skeleton->setScaleX(way == drawnFacing ? 1 : -1); }),
                         Act::moveBy(std::abs(distance) / speed, {distance, 0}));
}

// Sends the cloud off to one side, from where it is or from beyond the other side.
void drift(Node* cloud, bool startsOutside) {
    const float margin = cloud->getBoundingBox().size.width / 2;
    float from = -margin;
    float to = kWinSize.width + margin;
    if (Global::randInt(0, 2) == 0) std::swap(from, to);
    // The first course starts inside the window, so that the clouds are spread out from the
    // beginning.
    if (!startsOutside) from = Global::randFloat(margin, kWinSize.width - margin);

    const float y = Global::randFloat(kWinSize.height - kCloudBand, kWinSize.height);
    // The time follows from the distance, so a short first course is no slower: 1200 units take 10
    // to 20 seconds.
    const float seconds = std::abs(to - from) / Global::randFloat(kSlowestCloud, kFastestCloud);
    cloud->setPosition({from, y});
    // The next course is drawn up only when this one ends, with a new side, height and speed.
    cloud->runAction(Act::sequence(Act::moveTo(seconds, {to, y}), Act::call([cloud] { drift(cloud, true); })));
}

}  // namespace

void pace(MyButton* figure, Facing drawnFacing, float distance, float speed) {
    Node* skeleton = figure->getSkeletonAnimationNode();
    figure->runAction(Act::forever(
        Act::sequence(walk(skeleton, drawnFacing, distance, speed), walk(skeleton, drawnFacing, -distance, speed))));
}

void hallofameAction(Node* glow) {
    glow->setOpacity(0);
    // One round takes 60 + 30 + 60 + 60 = 210 seconds.
    glow->runAction(
        Act::forever(Act::sequence(Act::fadeTo(60, kBrightestGlow), Act::delay(30), Act::fadeOut(60), Act::delay(60))));
}

void cloudMove(Node* sky) {
    for (int i = 0; i < kCloudCount; ++i) {
        const std::string picture = fmt::format("cloud0{}.png", Global::randInt(1, kCloudPictures + 1));
        drift(sky->add(makeSprite(picture, kCloudScale)), false);
    }
}

}  // namespace HubLife
