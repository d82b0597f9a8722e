// Browse history, sign-in days, books, tips and prizes.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::saveBrowseStoryInfo(const UserInfo::BrowseStoryInfo& entry) {
    Request::post(__func__, Service::Story, Form("browseStory").add("browseInfo", Wire::toJson(entry)));
}

void NetworkUtil::modBrowseStoryTime(const std::string& storyId, const std::string& browseUid,
                                     const std::string& browseTime) {
    Request::post(
        __func__, Service::Story,
        Form("modBrowseStory").add("storyId", storyId).add("browseUid", browseUid).add("browseTime", browseTime));
}

void NetworkUtil::deleteBrowseStory(const std::string& storyId, const std::string& browseUid) {
    Request::post(__func__, Service::Story, Form("delBrowseStory").add("storyId", storyId).add("browseUid", browseUid));
}

void NetworkUtil::getBrowseStoryList(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getBrowseStory").add("uid", uid));
}

void NetworkUtil::saveSignInInfo(const UserInfo::SignInInfo& day, std::function<void(bool)> onDone) {
    Request::post(__func__, Service::Story, Form("signIn").add("signInfo", Wire::toJson(day)), std::move(onDone));
}

void NetworkUtil::getSignInListByUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getSignInByUid").add("uid", uid));
}

void NetworkUtil::getReadStoryList() {
    Request::post(__func__, Service::Story, Form("getXtgList"));
}

void NetworkUtil::getReadStoryById(int readId) {
    Request::post(__func__, Service::Story, Form("getReadStoryById").add("readId", readId));
}

void NetworkUtil::getDailyTipList() {
    Request::post(__func__, Service::Story, Form("getTipList"));
}

void NetworkUtil::activityInfo() {
    Request::post(__func__, Service::Story, Form("getActivePrize"));
}

void NetworkUtil::saveUserPrize(const std::string& uid, int prizeId) {
    Request::post(__func__, Service::User, Form("saveUserPrize").add("uid", uid).add("prizeId", prizeId));
}

void NetworkUtil::getPrizeHistory(const std::string& uid) {
    Request::post(__func__, Service::User, Form("getPrizeHistory").add("uid", uid));
}
