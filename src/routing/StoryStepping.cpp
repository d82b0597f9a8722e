#include "screens/playback/StoryStepping.h"

#include "model/UserInfo.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "ui/Layers.h"

namespace {

// The bedtime list, else a user's page (which hands over to a set's list open above it), else a set's list opened
// from anywhere else, else the detail panel of a set.
template <void (NightList::*onList)(), void (ShowUserLayer::*onPage)(), void (ShowStoryLayer::*onPanel)()>
bool step() {
    if (auto* bedtime = findLayer<BedtimeStoryLayer>()) return (bedtime->*onList)(), true;
    if (auto* page = findLayer<ShowUserLayer>()) return (page->*onPage)(), true;
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return (set->*onList)(), true;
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
    return findLayer<BedtimeStoryLayer>() || findLayer<ShowUserLayer>() || findLayer<BedtimeStorySetLayer>() ||
           UserInfo::getInstance()->showStorySetLayer;
}
