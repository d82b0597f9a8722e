/*
 * Recognises a page swipe from one touch listener, whose callbacks share a count of the fingers
 * that are down.
 */
#include "ui/PageSwipe.h"

#include <cmath>
#include <memory>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kSwipeDistance = 120;

struct SwipeState {
    int fingers = 0;
    bool isValid = true;
};

}  // namespace

void addPageSwipe(Node* holder, Node* area, std::function<void(int step)> turn) {
    auto state = std::make_shared<SwipeState>();
    holder->addTouchListener({
        .onBegan =
            [state](const Touch&) {
                // True only for a finger that lands alone. A second one makes it false, and it
                // stays so until all are up and a new one lands.
                state->isValid = state->fingers++ == 0;
                return true;
            },
        .onEnded =
            [state, area, turn = std::move(turn)](const Touch& touch) {
                // Counted before the returns below, so that a rejected swipe still lowers the
                // count.
                --state->fingers;
                if (!state->isValid) return;
                if (!area->getBoundingBox().contains(area->getParent()->convertToNodeSpace(touch.start))) return;
                const Vec2 move = touch.location - touch.start;
                // A move of 130 by 40 turns a page; 130 by 140 or 120 by 0 does not.
                if (std::abs(move.x) <= std::abs(move.y) || std::abs(move.x) <= kSwipeDistance) return;
                turn(move.x > 0 ? -1 : 1);
            },
        .onCancelled = [state](const Touch&) { --state->fingers; },
        .swallows = false,
    });
}
