/*
 * Opens a story's player or a set's episode list, unless one is already open; an open player
 * blocks both.
 */
#include "screens/playback/StoryOpening.h"

#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/PlayStory.h"
#include "ui/Layers.h"

void openStory(const Record::StoryInfo& story) {
    if (hasLayer<PlayStory>()) return;
    if (story.type != StoryType::StorySet)
        showLayer(PlayStory::create(story));
    else if (!hasLayer<BedtimeStorySetLayer>())
        showLayer(BedtimeStorySetLayer::create(story));
}
