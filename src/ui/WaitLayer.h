// The busy overlay: it takes every touch while the app waits, and gives up after four minutes.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "model/ScreenTag.h"

class WaitingDots;

class WaitLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Wait;
    static constexpr ZBand kZOrder = ZBand::Busy;

    static WaitLayer* create();
    // With a turning picture in place of the animation.
    static WaitLayer* create(std::string_view imageFile);

    // One step of a row of dots beside the middle, for whoever schedules it.
    void pointUpdate(float dt);

private:
    WaitLayer();

    WaitingDots* dots_ = nullptr;
};

namespace Global {

// Shows the overlay on the running scene, unless it is there.
void getWaitTip();
void removeWaitTip();

}  // namespace Global
