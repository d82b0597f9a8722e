// The weekly gift pack: star coins and diamonds in random amounts and one shop prop that the user lacks, or a bonus of
// diamonds where there is none, for 6 yuan, once in the server's week. An offer keeps its amounts until it is bought.
// The hub shows it only while one is on offer; the replies and the payment find it under ScreenTag::Gift.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class MyButton;

class GiftLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Gift;
    static constexpr ZBand kZOrder = ZBand::Panel;

    // `serverTime` is the server's time, as "2019-05-10 08:00:00".
    static GiftLayer* create(const std::string& serverTime) { return new GiftLayer(serverTime); }

    // Whether a pack is on offer this week; the hub shows the layer only then.
    bool isShowGift() const { return isShowGift_; }
    int getPackStarNum() const { return packStarNum; }
    int getPackDiamondNum() const { return packDiamondNum; }
    const std::optional<UserInfo::PropInfo>& getPackProp() const { return propInfo; }

    void getGoodsListSuccess(const std::vector<UserInfo::PropInfo>& goods);
    void getGoodsListFail();
    void getReadStoryInfoSuccess(const UserInfo::ReadStoryInfo& book);
    void getReadStoryInfoFail();

    // The pack is paid for: the server's time is asked for, and the pack is granted when it answers, or fails to.
    void paid(PayType payType);
    void getNetTimeSuccess(const std::string& time);
    void getNetTimeFail();

private:
    explicit GiftLayer(const std::string& serverTime);

    void randStarAndDiamond();
    void addBackGround();
    void addUi();
    void addMenu();
    void addPropFrame(Sprite* frame);
    void buyGiftCallback();
    void closeCallback();
    void showPropCallback();
    void buyGiftSuccess();
    void showTipUpdate(float);
    std::string getPropNameById(int propId) const;
    const UserInfo::ReadStoryInfo* getReadStoryInfo(int readId) const;

    std::string serverTime;
    Sprite* bgSprite = nullptr;
    std::vector<UserInfo::PropInfo> goodsList;
    std::vector<UserInfo::ReadStoryInfo> readStoryList;
    int packDiamondNum = 100;
    int packStarNum = 100;
    int packPrice = 6;
    std::optional<UserInfo::PropInfo> propInfo;
    int extraDiamondNum = 0;
    bool isShowGift_ = false;
    bool isBuilt = false;
    PayType payType = PayType::Coins;
    // From the payment to the grant: nothing may close the pack or pay for it again.
    bool isPaid = false;
    bool isGranted = false;
};
