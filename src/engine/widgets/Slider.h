// A value between two limits, set by dragging a thumb along a track. Anchored at its centre.
#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

class Sprite;

enum class SliderEvent {
    TouchDown = 1,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    ValueChanged = 256
};

class Slider : public Widget {
public:
    // `progress` shows from the left end up to the thumb. `pressedThumb` stands in for `thumb` under a finger.
    static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* pressedThumb = nullptr) {
        return new Slider(track, progress, thumb, pressedThumb);
    }

    float getValue() const { return value_; }
    // Keeps within the range, and reports ValueChanged.
    void setValue(float value);
    // From 0 to 1 at first. Reports nothing.
    void setRange(float minimum, float maximum);
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    bool isSelected() const { return isTracking(); }

    void addListener(SliderEvent event, std::function<void()> listener);

protected:
    Slider(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* pressedThumb);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // The track and the half of the thumb that can stand out at either end.
    bool isTouchInside(Vec2 location) const;
    void showValue(float value);
    void report(SliderEvent event);

private:
    void showPressed(bool pressed);

    Node* progressWindow_;
    Node* thumb_;
    Node* pressedThumb_;
    std::vector<std::pair<SliderEvent, std::function<void()>>> listeners_;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
};
