/*
 * Turns a touch's place along the track into a value between two limits and draws it. Each change
 * of the value goes through showValue, which clamps it and moves the thumbs and the progress
 * window together; setValue then tells the listeners, while the constructor and setRange do not.
 * Lifting or cancelling the touch reports ValueChanged once more, even if the value has not moved
 * since.
 */
#include "engine/widgets/Slider.h"

#include "engine/nodes/Sprite.h"
#include "engine/widgets/ClipBox.h"

Slider::Slider(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* pressedThumb)
    : progressWindow_(ClipBox::create({})), thumb_(thumb), pressedThumb_(pressedThumb) {
    setAnchorPoint(kAnchorCenter);
    setContentSize({track->getWidth(), std::max({track->getHeight(), progress->getHeight(), thumb->getHeight()})});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    add(track, getCenter());
    add(progressWindow_)->add(progress, getCenter());
    addChild(thumb_);
    addChild(pressedThumb_);
    showPressed(false);
    showValue(0);
}

void Slider::setValue(float value) {
    showValue(value);
    report(SliderEvent::ValueChanged);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, because std::clamp needs its limits in order.
    maximum_ = std::max(minimum, maximum);
    showValue(value_);
}

void Slider::addListener(SliderEvent event, std::function<void()> listener) {
    listeners_.emplace_back(event, std::move(listener));
}

void Slider::report(SliderEvent event) {
    // Walks a copy, so a listener may add another without upsetting the loop; the newcomer first
    // hears the next report.
    for (const auto& [wanted, listener] : std::vector(listeners_))
        if (wanted == event) listener();
}

void Slider::showValue(float value) {
    // NaN fails every comparison, so std::clamp would let it through.
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    // With limits 0 and 10, a width of 200 and a value of 2.5, x is 50. Equal limits would divide
    // by zero, so x is then 0.
    const float x = maximum_ > minimum_ ? getWidth() * (value_ - minimum_) / (maximum_ - minimum_) : 0;
    progressWindow_->setContentSize({x, getHeight()});
    for (Node* thumb : {thumb_, pressedThumb_})
        if (thumb) thumb->setPosition({x, getHeight() / 2});
}

void Slider::showPressed(bool pressed) {
    if (!pressedThumb_) return;
    pressedThumb_->setVisible(pressed);
    thumb_->setVisible(!pressed);
}

bool Slider::isTouchInside(Vec2 location) const {
    const float thumbWidth = thumb_->getWidth();
    return Rect{{-thumbWidth / 2, 0}, {getWidth() + thumbWidth, getHeight()}}.contains(convertToNodeSpace(location));
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(touch.location)) return false;
    showPressed(true);
    // The value jumps to the finger at once, before any movement.
    Slider::onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    setValue(minimum_ + (maximum_ - minimum_) * convertToNodeSpace(touch.location).x / getWidth());
}

void Slider::onTouchEnded(const Touch&) {
    showPressed(false);
    report(SliderEvent::ValueChanged);
}

void Slider::onTouchCancelled(const Touch& touch) {
    Slider::onTouchEnded(touch);
}
