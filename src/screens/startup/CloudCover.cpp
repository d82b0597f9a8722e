/*
 * Covers the window with sixteen rings of clouds and four corner pieces, all added at once, and
 * gives each cloud its own delay and fade. No later call is needed to clear them.
 */
#include "screens/startup/CloudCover.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/Parts.h"

namespace {

struct Ring {
    // Added to each position along the edge, so that neighbouring rings do not line up.
    float shift;
    int perColumn;
    int perRow;
};

// From the window's edge inwards.
constexpr Ring kRings[] = {
    {0, 2, 5},  {-150, 3, 5}, {0, 2, 5},  {-150, 3, 5}, {20, 2, 5}, {-110, 3, 5}, {0, 2, 4},   {-90, 2, 5},
    {40, 2, 4}, {-20, 2, 4},  {80, 1, 4}, {140, 1, 4},  {20, 1, 4}, {130, 1, 3},  {160, 1, 3}, {340, 0, 3},
};
constexpr int kRingCount = std::size(kRings);
constexpr Size kCloudSize{320, 127};
constexpr float kCloudOverlap = 10;
constexpr float kFirstCloudOffset = 400;
constexpr float kRingSpacing = 33;

}  // namespace

void addCloudCover(Node* parent, float seconds) {
    const auto [width, height] = kWinSize;
    // Sixteen rings and the corners make 17 steps. With 3.4 seconds a step is 0.2: ring 16 fades
    // at once, while the corners wait 3.2 and are gone at 3.4.
    const float stepSeconds = seconds / (kRingCount + 1);
    // The corners are ring 0, and go last.
    const auto addCloud = [&](std::string_view picture, int ring, Vec2 position) {
        auto* cloud = parent->add(makeSprite(picture), position, kCloudZOrder - ring);
        cloud->runAction(Act::sequence(Act::delay((kRingCount - ring) * stepSeconds), Act::fadeOut(stepSeconds)));
        return cloud;
    };

    // The picture is that of the upper right corner.
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        auto* corner = addCloud("cloudnook.png", 0, {});
        // How far from the window's middle the picture stands when its outer edges meet the
        // window's. The signs in `side` send it to each corner, and the same signs as scale mirror
        // it.
        const Vec2 reach = kWinCenter - corner->getCenter();
        corner->setPosition(kWinCenter + Vec2{side.x * reach.x, side.y * reach.y});
        corner->setScale(side.x, side.y);
    }

    for (int index = 0; index < kRingCount; ++index) {
        const Ring& ring = kRings[index];
        // Clouds in the columns are turned by 90 degrees, so half the height is the right inset on
        // all four sides: 63.5 for the first ring, 96.5 for the second.
        const float inset = kCloudSize.height / 2 + kRingSpacing * index;
        const auto along = [&](int n) {
            return (kCloudSize.width - kCloudOverlap) * n + kFirstCloudOffset + ring.shift;
        };
        const auto addAt = [&](Vec2 position) { return addCloud("cloudother.png", index + 1, position); };
        for (int n = 0; n < ring.perColumn; ++n) {
            addAt({inset, along(n)})->setRotation(-90);
            addAt({width - inset, along(n)})->setRotation(90);
        }
        for (int n = 0; n < ring.perRow; ++n) {
            addAt({along(n), height - inset});
            addAt({along(n), inset})->setScaleY(-1);
        }
    }
}
