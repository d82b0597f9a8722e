// Who hears that a picture book has been downloaded, has failed to, or was given up.
#include "ui/DownloadLayer.h"
#include "ui/Layers.h"

namespace {

// A reader or a player is of no use without its book. False when no story was about to be played.
bool removeWaitingScreens() {
    const bool wasPlaying = findLayer(LayerTag::PlayStory) != nullptr;
    for (const LayerTag tag : {LayerTag::Read, LayerTag::PlayStoryLayer, LayerTag::PlayStory}) removeLayer(tag);
    return wasPlaying;
}

}  // namespace

void DownloadLayer::deliverSuccess() {}

void DownloadLayer::deliverFailure() {
    if (removeWaitingScreens()) return;
}

void DownloadLayer::deliverCancel() {
    if (removeWaitingScreens()) return;
}
