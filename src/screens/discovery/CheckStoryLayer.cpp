/*
 * Requests the stories as soon as it is built, under a wait tip that either reply handler takes
 * down.
 */
#include "screens/discovery/CheckStoryLayer.h"

#include "protocol/NetworkUtil.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

CheckStoryLayer::CheckStoryLayer() : StoryListLayer({}) {
    setEmptyNote("emptycheck.png", Text::noStoriesToCheck);
    Global::getWaitTip();
    NetworkUtil::getInstance()->getCheckStoryList(UserInfo::getInstance()->uid);
}

void CheckStoryLayer::getCheckStoryListSuccess(const std::vector<StoryInfo>& stories) {
    Global::removeWaitTip();
    setStories(stories);
}

// The list isn't touched here, so it stays as empty as the constructor made it.
void CheckStoryLayer::getCheckStoryListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::networkError);
}

REGISTER_SCREEN(CheckStoryLayer, {.open = openLayer<CheckStoryLayer>});
