#include "ui/PlayerHold.h"

#include "engine/audio/Audio.h"
#include "ui/Layers.h"
#include "ui/NodeTools.h"

namespace PlayerHold {
namespace {

constexpr ScreenTag kHolders[] = {ScreenTag::InviteTeacher, ScreenTag::ExpertTalk};

Node* findPlayer() {
    return findLayer(ScreenTag::PlayStoryLayer);
}

}  // namespace

void hold() {
    if (Node* player = findPlayer()) Global::pause(player);
    Audio::pauseBackgroundMusic();
}

void release() {
    if (Node* player = findPlayer()) Global::resume(player);
    Audio::resumeBackgroundMusic();
}

void keepHeld() {
    for (const ScreenTag tag : kHolders) {
        if (Node* holder = findLayer(tag); holder && holder->isRunning()) return hold();
    }
}

}  // namespace PlayerHold
