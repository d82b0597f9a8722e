#include "screens/playback/StoryOpening.h"

#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/PlayStory.h"
#include "ui/Layers.h"

void openStory(const Record::StoryInfo& story) {
    if (findLayer(ScreenTag::PlayStory)) return;
    if (story.type != StoryType::StorySet)
        showLayer(PlayStory::create(story));
    else if (!findLayer(ScreenTag::BedtimeStorySet))
        showLayer(BedtimeStorySetLayer::create(story));
}
