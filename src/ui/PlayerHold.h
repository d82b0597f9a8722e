// The picture-story player beneath a teacher's screen stands still, with the music, while that screen is open: also
// when a dialog that stilled everything goes again.
#pragma once

#include "model/ScreenTag.h"

class Node;

// The picture-story player, as the screens that still it know it. The player's pages implement it.
class HeldPlayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::PlayStoryLayer;

protected:
    virtual ~HeldPlayer() = default;
};

// A screen that stills the player while it is open, by calling hold() and release().
class PlayerHolder {
protected:
    virtual ~PlayerHolder() = default;
};

namespace PlayerHold {

// The player on the running scene, or null.
Node* findPlayer();
// From a screen's onEnter and onExit.
void hold();
void release();
// Stills the player again when a screen that holds it is open.
void keepHeld();

}  // namespace PlayerHold
