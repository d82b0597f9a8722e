// The ready-made actions: node->runAction(Act::sequence(Act::delay(1), Act::fadeOut(0.3f), Act::removeSelf()));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Act {

// Moves add to whatever else moves the node meanwhile, so a walker can jump.
ActionPtr moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
ActionPtr moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY, Ease ease = Ease::Linear);
ActionPtr scaleBy(float seconds, float factor, Ease ease = Ease::Linear);
// The shorter way round.
ActionPtr rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
ActionPtr rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
// Leaves the node as visible as it was.
ActionPtr blink(float seconds, int blinks);
ActionPtr delay(float seconds);

// Gets the fraction, from 0 to 1.
using Tween = std::function<void(float)>;
// `prepare` runs each time the action starts, and can note where the node stands then.
ActionPtr tween(float seconds, std::function<Tween(Node*)> prepare, Ease ease = Ease::Linear);

ActionPtr call(std::function<void()> callback);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <class... More>
std::vector<ActionPtr> listOf(More... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr together(ActionPtr first, More... more) {
    return together(listOf(std::move(first), std::move(more)...));
}

}  // namespace Act
