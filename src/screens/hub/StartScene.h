// The hub: the landscape from which every feature opens. StartScene.cpp builds it, and StartSceneTasks.cpp holds its
// mail poll and the WeChat binding.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "ui/Hub.h"

class Label;
class Menu;
class Sprite;
class ShortcutStrip;

class StartScene : public Scene, public Hub {
public:
    static StartScene* create() { return new StartScene; }

    void setMenuEnable(bool enable) override;
    void setStarLabel(int count) override;
    void setDiamondLabel(int count) override;
    // The hub shows no wheat.
    void setWheatLabel(int) override {}
    void stopMailPoll() override;
    void restartMailPoll() override;
    void setNameLabel() override;
    void setHeadPicture(Texture* picture) override;

    // The mail notice. `initPrizeList` reads again which mail has been opened.
    void initPrizeList();
    void getPrizeInfoSuccess(const std::vector<UserInfo::PrizeInfo>& prizes);
    void getPrivateMessageSuccess(const std::vector<FriendEvent>& events);

    // Binding to WeChat: the server has answered; WeChat has answered, which counts only if it gives true; it has
    // failed.
    void bindWeixin();
    [[nodiscard]] bool takeWeixinResult();
    void bindWeixinFail();
    // Back in the foreground, WeChat has a moment left to answer.
    void limitWaitForWeixin();

    void receiveSupportCrowdfundingInfo(const UserInfo::CrowdfundingStrInfo& project);

    // The server's time, which the gift button asked for: the weekly gift pack follows it.
    void getNetTimeSuccess(const std::string& serverTime);
    void getNetTimeFail();

private:
    StartScene();

    void onEnter() override;
    void onExit() override;

    void addBackGround();
    void addMenu();
    Label* addCounter(Menu* menu, float x, std::string_view icon, std::function<void()> onTap);
    void addGlow(std::string_view picture, Vec2 position);
    void addHeadboxAndName();
    void addAnimation();
    // Each is true when it opened its guide.
    bool addGuideStart(Node* target);
    bool addGuideReplay(Node* target);
    // The picks of the day open by themselves once a run, on the first hub that leads no guide.
    void addRecommendedDaily(float dt);

    static constexpr float kMailPollSeconds = 5;
    void receivePrizeInfo(float dt);
    bool isReadReward(int prizeId) const;
    bool isReadPrivateMessage(const std::string& msgId) const;
    void setNoticeBlink(bool blink);

    void giftCallback();
    void getNetTimeUpdate(float dt);

    void bindWXCallback();
    void bindWeixinUpdate(float dt);

    ShortcutStrip* strip_ = nullptr;
    Node* headBoxButton = nullptr;
    Sprite* headSprite = nullptr;
    Node* createStoryButton = nullptr;
    Node* replayButton = nullptr;
    Node* noticeTip = nullptr;
    Label* starLabel = nullptr;
    Label* diamondLabel = nullptr;
    Label* nameLabel = nullptr;

    std::vector<UserInfo::PrizeInfo> readPrizeList;
    bool isNoticeBlinking = false;
    bool hasUnreadPrize = false;

    // Set while a binding has changed the kind of login.
    std::optional<LoginKind> loginKindBeforeBind;
    bool isBindingWeixin = false;
    // The server's time answers the gift pack too; only the hub's gift button's own ask rolls an offer.
    bool isAwaitingNetTime = false;
};
