#include "screens/playback/StoryStepping.h"

#include "model/UserInfo.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/playback/NightList.h"
#include "ui/Layers.h"

namespace {

// The bedtime list, else a user's page (which hands over to a set's list open above it), else a set's list opened
// from anywhere else, else the detail panel of a set.
template <void (NightList::*onList)(), void (ShowUserLayer::*onPage)(), void (ShowStoryLayer::*onPanel)()>
bool step() {
    if (auto* bedtime = findLayer<NightList>(LayerTag::BedtimeStory)) return (bedtime->*onList)(), true;
    if (auto* page = findLayer<ShowUserLayer>(LayerTag::ShowUser)) return (page->*onPage)(), true;
    if (auto* set = findLayer<NightList>(LayerTag::BedtimeStorySet)) return (set->*onList)(), true;
    if (auto* panel = UserInfo::getInstance()->showStorySetLayer.get()) return (panel->*onPanel)(), true;
    return false;
}

}  // namespace

void Global::playPreviousStory() {
    step<&NightList::playPreviousStory, &ShowUserLayer::playPreviousStory, &ShowStoryLayer::playPreviousStory>();
}

void Global::playNextStory() {
    step<&NightList::playNextStory, &ShowUserLayer::playNextStory, &ShowStoryLayer::playNextStory>();
}

bool Global::isHavePreviousAndNextBtn() {
    return findLayer<NightList>(LayerTag::BedtimeStory) || findLayer<ShowUserLayer>(LayerTag::ShowUser) ||
           findLayer<NightList>(LayerTag::BedtimeStorySet) || UserInfo::getInstance()->showStorySetLayer;
}
