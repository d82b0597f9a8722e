#include "screens/playback/StoryStepping.h"

#include "screens/playback/NightList.h"
#include "ui/Layers.h"

namespace {

// A set is also opened from the book of stories, without the bedtime list.
NightList* findSteppingList() {
    if (auto* bedtime = findLayer<NightList>(LayerTag::BedtimeStory)) return bedtime;
    return findLayer<NightList>(LayerTag::BedtimeStorySet);
}

}  // namespace

void Global::playPreviousStory() {
    if (auto* list = findSteppingList()) list->playPreviousStory();
}

void Global::playNextStory() {
    if (auto* list = findSteppingList()) list->playNextStory();
}

bool Global::isHavePreviousAndNextBtn() {
    return findSteppingList() != nullptr;
}
