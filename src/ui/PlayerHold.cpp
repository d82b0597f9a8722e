#include "ui/PlayerHold.h"

#include "engine/audio/Audio.h"
#include "ui/Layers.h"
#include "ui/NodeTools.h"

namespace PlayerHold {
namespace {

constexpr LayerTag kHolders[] = {LayerTag::InviteTeacher, LayerTag::ExpertTalk};

Node* findPlayer() {
    return findLayer(LayerTag::PlayStoryLayer);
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
    for (const LayerTag tag : kHolders) {
        if (Node* holder = findLayer(tag); holder && holder->isRunning()) return hold();
    }
}

}  // namespace PlayerHold
