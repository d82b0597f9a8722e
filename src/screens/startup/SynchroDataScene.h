// Between the login and the hub: while the clouds clear, it merges what the server keeps about the user into the
// device's database. The hub follows when the bar is full, whatever has arrived by then.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/UserInfo.h"

class SynchroDataScene : public Scene {
public:
    static SynchroDataScene* create() { return new SynchroDataScene; }

    void addDailyTip(const std::vector<std::string>& tips);
    // Either one sends the other requests.
    void receiveFriendListSuccess(const std::vector<UserInfo::UserData>& friends);
    void receiveFriendListFail() { checkDataFromServer(); }

    // For each reply to those requests, merged or failed, and for each download.
    void countReply();

    // The merges, in SynchroMerges.cpp. Each counts its reply.
    void receiveStoryInfo(const std::vector<UserInfo::StoryInfo>& stories);
    void receiveUpStoryInfo(const std::vector<UserInfo::UpInfo>& likes);
    void receiveBrowseStoryInfo(const std::vector<UserInfo::BrowseStoryInfo>& entries);
    void receiveBuyStoryInfo(const std::vector<UserInfo::BuyStoryInfo>& purchases);
    void receiveCrowdfundingInfo(const std::vector<UserInfo::CrowdfundingStrInfo>& projects);
    void receiveSupportCrowdfundingInfo(const std::vector<UserInfo::CrowdfundingSupportInfo>& supports);
    void receiveSignInInfo(const std::vector<UserInfo::SignInInfo>& days);
    void receiveShopPropInfo(const std::vector<int>& shopPropIds);
    void receiveActivityInfo(const std::vector<UserInfo::PrizeInfo>& prizes);
    void receiveFriendReceiveInfo(const UserInfo::UserData& requester);

private:
    SynchroDataScene();

    void addBackGround();
    void addAnimation();
    void checkDataFromServer();

    std::vector<UserInfo::UserData> friends_;
    int expectedReplies_ = 0;
    int arrivedReplies_ = 0;
};
