// The picture-story player beneath a teacher's screen stands still, with the music, while that screen is open: also
// when a dialog that stilled everything goes again.
#pragma once

namespace PlayerHold {

// From a screen's onEnter and onExit.
void hold();
void release();
// Stills the player again when a screen that holds it is open.
void keepHeld();

}  // namespace PlayerHold
