// Crowdfunding projects, their supports, and likes.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::getAllCrowdList() {
    Request::post(__func__, Service::Story, Form("getAllCrowd"));
}

void NetworkUtil::getCrowdListByUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getCrowd").add("uid", uid));
}

void NetworkUtil::saveCrowd(const UserInfo::CrowdfundingStrInfo& project) {
    Request::post(__func__, Service::Story, Form("crowd").add("crowdInfo", Wire::toJson(project)));
}

void NetworkUtil::updateCrowd(const UserInfo::CrowdfundingStrInfo& project) {
    Request::post(__func__, Service::Story, Form("updateCrowd").add("crowdInfo", Wire::toJson(project)));
}

void NetworkUtil::getCrowdStatusById(const std::string& crowdfundingId) {
    Request::post(__func__, Service::Story, Form("getCrowdStatus").add("crowdfundingId", crowdfundingId));
}

void NetworkUtil::getCrowdInfoById(const std::string& crowdfundingId) {
    Request::post(__func__, Service::Story, Form("getCrowdStatus").add("crowdfundingId", crowdfundingId));
}

void NetworkUtil::saveCrowdSupport(const UserInfo::CrowdfundingSupportInfo& support) {
    Request::post(__func__, Service::Story, Form("crowdSupport").add("crowdSInfo", Wire::toJson(support)));
}

void NetworkUtil::getCrowdSupportListBySupportUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getCrowdSupport").add("uid", uid));
}

void NetworkUtil::saveUpInfo(const UserInfo::UpInfo& like) {
    Request::post(__func__, Service::Story, Form("upInfo").add("upInfo", Wire::toJson(like)));
}

void NetworkUtil::getUpListByUpUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getUpInfo").add("uid", uid));
}
