// The slider of volumes and playing positions. It also reports when a finger comes and goes.
#pragma once

#include <string_view>

#include "engine/widgets/Slider.h"

class MyControlSlider : public Slider {
public:
    static MyControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* pressedThumb = nullptr) {
        return new MyControlSlider(track, progress, thumb, pressedThumb);
    }
    static MyControlSlider* create(std::string_view track, std::string_view progress, std::string_view thumb,
                                   std::string_view pressedThumb = {});

    // Reports nothing, so a player can move the thumb from its own timer.
    void setMyValue(float value) { showValue(value); }

private:
    using Slider::Slider;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
};
