// One story at a time: saving, fetching and withdrawing it.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Constants.h"
#include "protocol/wire/Json.h"

void NetworkUtil::saveStory(const UserInfo::StoryInfo& story) {
    Request::post(__func__, Service::Story, Form("saveStoryInfo").add("storyInfo", Wire::toJson(story)));
}

void NetworkUtil::getStoryInfoById(const std::string& storyId) {
    Request::post(__func__, Service::Story, Form("getStoryById").add("storyId", storyId));
}

void NetworkUtil::getStoryInfoByIdOther(const std::string& storyId) {
    Request::post(__func__, Service::Story, Form("getStoryById").add("storyId", storyId));
}

void NetworkUtil::getVideoTutorial() {
    Request::post(__func__, Service::Story, Form("getStoryById").add("storyId", Wire::kTutorialStoryId));
}

void NetworkUtil::setStoryShow(const std::string& storyId, int isShow) {
    Request::post(__func__, Service::Story, Form("isShowChange").add("storyId", storyId).add("isShow", isShow));
}

void NetworkUtil::deleteStoryById(const std::string& storyId) {
    Request::post(__func__, Service::Story, Form("delStory").add("storyId", storyId));
}
