// Who hears that a picture book has been downloaded, has failed to, or was given up.
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/PlayStoryLayer.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/reading/ReadLayer.h"
#include "ui/DownloadLayer.h"
#include "ui/Layers.h"

namespace {

// The news of the finished download shows for a moment before the story covers it.
constexpr float kStartDelaySeconds = 0.3f;

// A reader or a player is of no use without its book. False when no story was about to be played.
bool removeWaitingScreens() {
    const bool wasPlaying = hasLayer<PlayStory>();
    removeLayer<ReadLayer>();
    removeLayer<PlayStoryLayer>();
    removeLayer<PlayStory>();
    return wasPlaying;
}

void tellEditingScreens(bool ok) {
    if (auto* chooser = findLayer<ChooseBgLayer>()) chooser->downloadImageBookResult(ok);
    if (auto* book = findLayer<ReplayLayer>()) book->downloadImageBookResult(ok);
    if (auto* shelf = findLayer<ChooseReadLayer>()) shelf->downloadImageBookResult(ok);
}

}  // namespace

void DownloadLayer::deliverSuccess() {
    auto* player = findLayer<PlayStoryLayer>();
    auto* reader = findLayer<ReadLayer>();
    if (player) player->downloadImageBookResult(true);
    if (reader) reader->downloadImageBookResult(true);
    if (player || reader) return;
    auto* controller = findLayer<PlayStory>();
    if (!controller) return tellEditingScreens(true);
    controller->scheduleOnce(
        "startPlayStory", [controller](float) { controller->startPlayStory(); }, kStartDelaySeconds);
}

void DownloadLayer::deliverFailure() {
    if (!removeWaitingScreens()) tellEditingScreens(false);
}

void DownloadLayer::deliverCancel() {
    if (!removeWaitingScreens()) tellEditingScreens(false);
}
