// Lists of stories, the searches and the rankings.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"

void NetworkUtil::getUserStoryList(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getStoryInfo").add("uid", uid));
}

void NetworkUtil::getStoryListByName(const std::string& name) {
    Request::post(__func__, Service::Story, Form("getStoryByName").add("name", name));
}

void NetworkUtil::getUserListByName(const std::string& name) {
    Request::post(__func__, Service::Story, Form("getUserByName").add("name", name));
}

void NetworkUtil::getRecommendedDaily() {
    Request::postImmediately(__func__, Service::Story, Form("getDailyStory"));
}

void NetworkUtil::getBoutiqueStoryList(const std::string& mark) {
    Request::post(__func__, Service::Story, Form("getBoutiqueStory").add("mark", mark));
}

void NetworkUtil::getCheckStoryList(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getCheckStory").add("uid", uid));
}

void NetworkUtil::getClassifyList() {
    Request::post(__func__, Service::Story, Form("getTagList"));
}

void NetworkUtil::getClassifySearchList(const std::string& tags, int startPos) {
    Request::post(__func__, Service::Story, Form("getStoryByTag").add("startPos", startPos).add("tags", tags));
}

void NetworkUtil::getMyStoryList(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getShowStory").add("uid", uid));
}

void NetworkUtil::userTop(const std::string& type, int startPos) {
    Request::post(type, Service::Story, Form("userTop").add("type", type).add("startPos", startPos));
}

void NetworkUtil::userTopPos(const std::string& type, const std::string& uid) {
    Request::post(type + "Pos", Service::Story, Form("userTopPos").add("type", type).add("uid", uid));
}
