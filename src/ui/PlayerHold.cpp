/*
 * Looks the player up afresh on each call, so without one hold and release still pause and resume
 * the music.
 */
#include "ui/PlayerHold.h"

#include "engine/audio/Audio.h"
#include "ui/Layers.h"
#include "ui/NodeTools.h"

namespace PlayerHold {

// HeldPlayer is no Node, so the cast crosses over through the object's real class.
Node* findPlayer() {
    return dynamic_cast<Node*>(findLayer<HeldPlayer>());
}

void hold() {
    if (Node* player = findPlayer()) Global::pause(player);
    Audio::pauseBackgroundMusic();
}

void release() {
    if (Node* player = findPlayer()) Global::resume(player);
    Audio::resumeBackgroundMusic();
}

void keepHeld() {
    if (!runningScene()) return;
    for (const Strong<Node>& screen : runningScene()->getChildren()) {
        if (dynamic_cast<const PlayerHolder*>(screen.get()) && screen->isRunning()) return hold();
    }
}

}  // namespace PlayerHold
