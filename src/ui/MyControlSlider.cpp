/*
 * Builds a slider from picture names and reports the touches on it. Each handler lets the base
 * slider act first and reports afterwards, so a listener hears of a touch the base has already
 * dealt with.
 */
#include "ui/MyControlSlider.h"

#include "ui/Parts.h"

MyControlSlider* MyControlSlider::create(std::string_view track, std::string_view progress, std::string_view thumb,
                                         std::string_view pressedThumb) {
    // An empty name becomes null, the other overload's default.
    return create(makeSprite(track), makeSprite(progress), makeSprite(thumb),
                  pressedThumb.empty() ? nullptr : makeSprite(pressedThumb));
}

bool MyControlSlider::onTouchBegan(const Touch& touch) {
    // A touch the base refuses sends no TouchDown.
    if (!Slider::onTouchBegan(touch)) return false;
    report(SliderEvent::TouchDown);
    return true;
}

void MyControlSlider::onTouchEnded(const Touch& touch) {
    Slider::onTouchEnded(touch);
    report(isTouchInside(touch.location) ? SliderEvent::TouchUpInside : SliderEvent::TouchUpOutside);
}

void MyControlSlider::onTouchCancelled(const Touch& touch) {
    Slider::onTouchCancelled(touch);
    report(SliderEvent::TouchCancel);
}
