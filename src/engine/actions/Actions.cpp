/*
 * Builds the actions that change one node. Nearly all go through `tween`: its `prepare` function
 * runs when the action begins, notes the node's state and returns the function that each step
 * calls with the eased fraction. So an action can be made long before it runs, and a repeated one
 * starts from where the node is by then.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

namespace Act {
namespace {

// Asks `prepare_` for a new tween at each start, which drops whatever the last run had noted.
class TweenAction : public TimedAction {
public:
    TweenAction(float seconds, std::function<Tween(Node*)> prepare, Ease ease)
        : TimedAction(seconds, ease), prepare_(std::move(prepare)) {}

private:
    void startWithTarget(Node* target) override { tween_ = prepare_(target); }
    void update(float fraction) override { tween_(fraction); }

    std::function<Tween(Node*)> prepare_;
    Tween tween_;
};

// Hides the node in the first half of each blink and shows it in the second: 2 blinks in 1 s hide
// it from 0 to 0.25 s and from 0.5 to 0.75 s. The last update, at fraction 1, hides it again, so
// `stop` has to restore the visibility noted at the start.
class Blink : public TimedAction {
public:
    Blink(float seconds, int blinks) : TimedAction(seconds), blinks_(blinks) {}

private:
    void startWithTarget(Node* target) override { wasVisible_ = target->isVisible(); }
    void update(float fraction) override { getTarget()->setVisible(std::fmod(fraction * blinks_, 1.f) >= 0.5f); }
    void stop() override { getTarget()->setVisible(wasVisible_); }

    int blinks_;
    bool wasVisible_ = true;
};

// A tween of no length gets a single update, with 1, so the effect runs once per start and the
// whole step is left over for the next action.
ActionPtr instant(std::function<void(Node*)> effect) {
    return tween(0, [effect = std::move(effect)](Node* node) { return [effect, node](float) { effect(node); }; });
}

// Leads the node along `path`, an offset by fraction, and carries over what others did to its position.
Tween follow(Node* node, std::function<Vec2(float)> path) {
    return [node, path, start = node->getPosition(), last = node->getPosition()](float fraction) mutable {
        // Whatever moved the node since the last step shifts the start. If this path left it at
        // (10, 0) and another action moved it to (10, 5), the start rises by 5 and the rest of the
        // path with it.
        start += node->getPosition() - last;
        last = start + path(fraction);
        node->setPosition(last);
    };
}

Tween glide(Node* node, Vec2 offset) {
    return follow(node, [offset](float fraction) { return offset * fraction; });
}

Tween grow(Node* node, float toX, float toY) {
    return [=, fromX = node->getScaleX(), fromY = node->getScaleY()](float fraction) {
        node->setScale(std::lerp(fromX, toX, fraction), std::lerp(fromY, toY, fraction));
    };
}

Tween turn(Node* node, float degrees) {
    return [=, from = node->getRotation()](float fraction) { node->setRotation(from + degrees * fraction); };
}

// Rounds to the nearest step: halfway from 0 to 255 is 127.5, which gives 128. The fraction has to
// stay within 0 and 1, since an overshoot could leave the range of a byte; the fades and tints
// therefore take no ease.
std::uint8_t blend(float from, float to, float fraction) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, fraction)));
}

}  // namespace

ActionPtr tween(float seconds, std::function<Tween(Node*)> prepare, Ease ease) {
    return std::make_unique<TweenAction>(seconds, std::move(prepare), ease);
}

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    const auto prepare = [position](Node* node) -> Tween {
        return [=, from = node->getPosition(), last = node->getPosition(), drift = Vec2{}](float fraction) mutable {
            // Kept apart from the path, so that an undisturbed node lands exactly on its goal.
            drift += node->getPosition() - last;
            // `std::lerp` gives exactly the goal at 1. A node sent from (0, 0) to (100, 0) and
            // pushed up by 30 on the way ends at (100, 30).
            last = drift + Vec2{std::lerp(from.x, position.x, fraction), std::lerp(from.y, position.y, fraction)};
            node->setPosition(last);
        };
    };
    return tween(seconds, prepare, ease);
}

ActionPtr moveBy(float seconds, Vec2 offset, Ease ease) {
    const auto prepare = [offset](Node* node) { return glide(node, offset); };
    return tween(seconds, prepare, ease);
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    const auto path = [=](float fraction) {
        const float hop = std::fmod(fraction * jumps, 1.f);
        // A parabola that is 0 at both ends of a hop and `height` in its middle. With 2 jumps of
        // height 40, fraction 0.25 is the middle of the first: 4 * 40 * 0.5 * 0.5 = 40. At
        // fraction 1 `hop` is 0, so the node lands on `offset`.
        return offset * fraction + Vec2{0, 4 * height * hop * (1 - hop)};
    };
    return tween(seconds, [path](Node* node) { return follow(node, path); });
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, scale, scale, ease);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY, Ease ease) {
    const auto prepare = [=](Node* node) { return grow(node, scaleX, scaleY); };
    return tween(seconds, prepare, ease);
}

// The factor applies to the scale at the start, so repeats multiply: three rounds of 2 make the
// node 8 times as large.
ActionPtr scaleBy(float seconds, float factor, Ease ease) {
    const auto prepare = [=](Node* node) { return grow(node, node->getScaleX() * factor, node->getScaleY() * factor); };
    return tween(seconds, prepare, ease);
}

ActionPtr rotateTo(float seconds, float degrees, Ease ease) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node turns
    // on to 370 and not back by 340.
    const auto prepare = [=](Node* node) { return turn(node, std::remainder(degrees - node->getRotation(), 360.f)); };
    return tween(seconds, prepare, ease);
}

ActionPtr rotateBy(float seconds, float degrees, Ease ease) {
    const auto prepare = [=](Node* node) { return turn(node, degrees); };
    return tween(seconds, prepare, ease);
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [opacity](Node* node) {
        return [=, from = node->getOpacity()](float fraction) { node->setOpacity(blend(from, opacity, fraction)); };
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node* node) {
        return [=, from = node->getColor()](float fraction) {
            node->setColor(
                {blend(from.r, color.r, fraction), blend(from.g, color.g, fraction), blend(from.b, color.b, fraction)});
        };
    });
}

ActionPtr blink(float seconds, int blinks) {
    return std::make_unique<Blink>(seconds, blinks);
}

// The tween has to be a function that does nothing, because calling an empty `std::function`
// throws.
ActionPtr delay(float seconds) {
    return tween(seconds, [](Node*) { return [](float) {}; });
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node*) { callback(); });
}

ActionPtr place(Vec2 position) {
    return instant([position](Node* node) { node->setPosition(position); });
}

ActionPtr show() {
    return instant([](Node* node) { node->setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node* node) { node->setVisible(false); });
}

// Belongs at the end of a sequence, as the node leaves its parent here.
ActionPtr removeSelf() {
    return instant([](Node* node) { node->removeFromParent(); });
}

}  // namespace Act
