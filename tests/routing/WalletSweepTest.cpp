// Every caller that changes the user's money or possessions, with each of its writes failed in turn. After each, the
// database, UserInfo and the hub's counters agree, the change is there whole or not at all, and the caller was told
// which. Without a fault, the server hears of the change in the order that the protocol gives.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

#include "engine/input/Input.h"
#include "model/AppConstants.h"
#include "model/Text.h"
#include "protocol/NetworkUtil.h"
#include "screens/crowdfunding/BuyWheatLayer.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/hub/Grants.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/playback/StoryVisit.h"
#include "screens/profile/SignLayer.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/social/EmailLayer.h"
#include "screens/startup/SynchroDataScene.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "storage/BookPurchase.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "support/Holdings.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "support/WriteFaults.h"
#include "ui/Layers.h"

namespace {

constexpr int kNever = 1'000'000;
constexpr char kProject[] = "outer-space";

// What the caller says of the change: kept or not. Empty where it tells nobody, as a task in the background.
using Told = std::optional<bool>;
using Act = std::function<Told()>;

struct Caller {
    const char* name;
    // Readies the device and the screens, with the hub running, and gives the change.
    Act (*prepare)();
    // What the server hears of the change, in this order: the user record, orders and the records that go with them.
    std::vector<std::string> sent;
    // The rows that go with the change.
    const char* alsoKept = "select 0";
};

// The requests of the change, by the kinds above.
std::vector<std::string> kindsOf(const std::vector<RecordingServer::Request>& requests) {
    const std::set<std::string> kinds{"order", "buyStory", "saveShopProp", "saveStoryInfo", "crowdSupport"};
    std::vector<std::string> sent;
    for (const auto& [head, body] : requests) {
        const auto start = body.find("method=") + 7;
        const std::string method = body.substr(start, body.find('&', start) - start);
        if (body.find("encData") != std::string::npos)
            sent.emplace_back("user");
        else if (body.starts_with("method=") && kinds.contains(method))
            sent.push_back(method);
    }
    return sent;
}

void PrintTo(const Caller& caller, std::ostream* out) {
    *out << caller.name;
}

const Node* shown(TextId text) {
    const std::string words = text;
    std::function<const Node*(const Node*)> find = [&](const Node* root) -> const Node* {
        if (!root->isVisible()) return nullptr;
        for (const Node* child : root->getChildren())
            if (const Node* found = find(child)) return found;
        return root->describe() == words ? root : nullptr;
    };
    return find(runningScene());
}

Record::StoryInfo ownStory() {
    return {.uid = UserInfo::getInstance()->uid, .storyId = "mine", .storyName = "Sea", .type = StoryType::Picture};
}

Record::ReadStoryInfo book(CoinType coins, int price) {
    return {.readId = 7, .title = "Owl", .isCharge = 1, .price = price, .coinType = coins};
}

// The shop open on its props, with these goods and the coins to buy them.
ShopLayer* openShop(std::vector<UserInfo::PropInfo> goods) {
    auto* user = UserInfo::getInstance();
    EXPECT_TRUE(MySqlite::user()->setStarNum(500) && MySqlite::user()->setDiamondNum(50));
    user->starNum = 500;
    user->diamondNum = 50;
    Wallet::showBalances();
    auto* shop = ShopLayer::create(ShopTab::Props, false);
    showLayer(shop, LayerTag::Shop);
    shop->getGoodsListSuccess(goods);
    Director::getInstance()->step();
    return shop;
}

// A purchase of the prop that the shop, once asked, completes.
Act buyFromShop(UserInfo::PropInfo prop, PayType channel) {
    auto* shop = openShop({prop});
    if (prop.type == PropType::Vip)
        shop->buyVIPCallback(prop);
    else
        shop->buyPropCallback(prop);
    removeLayer(LayerTag::Tip);
    return Act([prop, channel] {
        auto* shop = findLayer<ShopLayer>(LayerTag::Shop);
        if (prop.type == PropType::Vip)
            shop->buyVIPSuccess(channel);
        else
            shop->buyPropSuccess(channel);
        return Told(!shown(Text::paymentFailed));
    });
}

// The charged items of the catalogue, as a pack holds them.
std::string chargedItems() {
    std::string info;
    for (const auto& item : MySqlite::catalogue()->getAllItemInfo())
        if (UserInfo::getInstance()->isItemCharge(item.itemId))
            info += fmt::format("{}1,{}", info.empty() ? "" : "/", item.itemId);
    return info;
}

const Caller kCallers[] = {
    {"ShopDiamondsPaidInMoney",
     [] {
         openShop({});
         return Act([] {
             findLayer<ShopLayer>(LayerTag::Shop)->buyDiamondSuccess(20, 1800, PayType::Alipay);
             return Told(!shown(Text::paymentFailed));
         });
     },
     {"order", "user"}},
    {"ShopStarCoinsForDiamonds",
     [] {
         openShop({});
         return Act([] {
             findLayer<ShopLayer>(LayerTag::Shop)->buyStarSuccess(12, 150);
             return Told(!shown(Text::paymentFailed));
         });
     },
     {"order", "user"}},
    {"ShopCapacityForStarCoins",
     [] {
         return buyFromShop(
             {.propId = 1, .propName = "More time", .price = 200, .info = "1", .type = PropType::Capacity},
             PayType::Coins);
     },
     {"order", "user"}},
    {"ShopPackForDiamonds",
     [] {
         return buyFromShop({.propId = 4,
                             .propName = "Friends",
                             .price = 10,
                             .info = chargedItems(),
                             .type = PropType::Pack,
                             .coinType = CoinType::Diamond},
                            PayType::Coins);
     },
     {"order", "saveShopProp", "user"}},
    {"ShopStorySetPaidInMoney",
     [] {
         return buyFromShop({.propId = 10,
                             .propName = "Sleepy tales",
                             .price = 3,
                             .info = "sleepy,olive/cloud,olive",
                             .type = PropType::StorySet,
                             .coinType = CoinType::Money},
                            PayType::WeChat);
     },
     {"order", "buyStory", "buyStory", "saveShopProp", "user"},
     "select count(*) from t_story_buy"},
    {"ShopVipPaidInMoney",
     [] {
         return buyFromShop({.propId = 8,
                             .propName = "1 month",
                             .price = 12,
                             .info = "1",
                             .type = PropType::Vip,
                             .coinType = CoinType::Money},
                            PayType::Alipay);
     },
     {"order", "user"},
     "select haveAD from t_user"},
    {"GiftPackWithAPack",
     [] {
         // The offer rolled before, so that each round grants the same amounts.
         auto* user = UserInfo::getInstance();
         user->giftStarNum = 28;
         user->giftDiamondNum = 47;
         user->buyGiftTime = AppConstants::kGiftTimeMarker;
         const auto database = MySqlite::user();
         EXPECT_TRUE(database->setGiftStarNum(28) && database->setGiftDiamondNum(47) &&
                     database->setBuyGiftTime(user->buyGiftTime));
         auto* gift = GiftLayer::create("2024-01-05 10:00:00");
         showLayer(gift, LayerTag::Gift);
         gift->getGoodsListSuccess(
             {{.propId = 4, .propName = "Friends", .info = chargedItems(), .type = PropType::Pack}});
         Director::getInstance()->step();
         return Act([] {
             auto* gift = findLayer<GiftLayer>(LayerTag::Gift);
             gift->paid(PayType::WeChat);
             gift->getNetTimeSuccess("2024-01-05 10:00:01");
             return Told(!shown(Text::paymentFailed));
         });
     },
     {"order", "saveShopProp", "user"},
     "select buyGiftNum || ' ' || buyGiftTime from t_user"},
    {"ResultPanel",
     [] {
         showLayer(ResultLayer::create(ownStory()), LayerTag::Result);
         Director::getInstance()->advance(1);
         return Act([] {
             const Vec2 button = shown(Text::collectReward)->getWorldBox().center();
             Input::touchBegan(0, button);
             Input::touchEnded(0, button);
             Director::getInstance()->step();
             return Told(!shown(Text::storySaveFailed));
         });
     },
     {"user"}},
    {"MailPrize",
     [] {
         auto* mail = showLayer(EmailLayer::create(), LayerTag::Email);
         mail->getPrizeInfoSuccess({{.id = 2,
                                     .type = PrizeType::Gold,
                                     .prizeDesc = "Fifty",
                                     .endTime = "2099-12-31 23:59:59",
                                     .promptly = 1,
                                     .propType = 50}});
         Director::getInstance()->advance(1);
         return Act([] {
             const Vec2 button = shown(Text::claimPrize)->getWorldBox().center();
             Input::touchBegan(0, button);
             Input::touchEnded(0, button);
             Director::getInstance()->step();
             return Told(shown(Text::prizeClaimed) != nullptr);
         });
     },
     {"user"},
     "select isGet from t_user_prize"},
    {"ShareToMoments",
     [] {
         UserInfo::getInstance()->shareScene = WxShareScene::Moments;
         return Act([] {
             NetworkUtil::getInstance()->shareReward();
             return Told();
         });
     },
     {"user"}},
    {"BookForStarCoins",
     [] { return Act([] { return Told(buyBook(book(CoinType::Star, 30), 30, PayType::Coins)); }); },
     {"order", "user"}},
    {"BookPaidInMoney",
     [] { return Act([] { return Told(buyBook(book(CoinType::Money, 3), 3, PayType::Alipay)); }); },
     {"order", "user"}},
    {"RecommendedStoryGrant",
     [] {
         auto story = ownStory();
         story.recommendStatus = RecommendStatus::Rewarded;
         EXPECT_TRUE(MySqlite::user()->insertStoryInfo(story));
         return Act([] {
             Grants::checkSupportCrowdfundingInfo();
             return Told();
         });
     },
     {"saveStoryInfo", "user"},
     "select result from t_story_info"},
    {"SucceededProjectGrant",
     [] {
         EXPECT_TRUE(MySqlite::user()->insertSupportCrowdfundingInfo(
             {.supportUid = UserInfo::getInstance()->uid, .crowdfundingId = kProject}));
         return Act([] {
             Grants::settleSupport({.crowdfundingId = kProject, .status = CrowdfundingStatus::Succeeded});
             return Told();
         });
     },
     {"crowdSupport", "user"},
     "select result from t_crowdfunding_support"},
    {"ClosedProjectGrant",
     [] {
         EXPECT_TRUE(MySqlite::user()->insertSupportCrowdfundingInfo(
             {.supportUid = UserInfo::getInstance()->uid, .crowdfundingId = kProject}));
         return Act([] {
             Grants::settleSupport({.crowdfundingId = kProject, .status = CrowdfundingStatus::Closed});
             return Told();
         });
     },
     {"crowdSupport", "user"},
     "select result from t_crowdfunding_support"},
    {"ProjectSupport",
     [] {
         auto* screen = CrowdfundingLayer::create();
         showLayer(screen, LayerTag::Crowdfunding);
         screen->getAllCrowdfundingListSuccess(
             {{.crowdfundingId = kProject, .uid = "pip", .title = "Space", .status = CrowdfundingStatus::Funding}});
         return Act([] {
             auto* screen = findLayer<CrowdfundingLayer>(LayerTag::Crowdfunding);
             screen->sureSupport(PayType::Alipay);
             // Supported it shows either way, since the server counts it; a support not kept here says so.
             return Told(screen->isSupportCrowdfunding(kProject) && !shown(Text::projectSupportNotKept));
         });
     },
     {"crowdSupport", "order"},
     "select count(*) from t_crowdfunding_support"},
    {"WheatPack",
     [] {
         showLayer(BuyWheatLayer::create(), LayerTag::BuyWheat);
         return Act([] {
             findLayer<BuyWheatLayer>(LayerTag::BuyWheat)->buyWheatSuccess(68, 6800, PayType::WeChat);
             Director::getInstance()->advance(1);
             return Told(shown(Text::purchaseDone) != nullptr);
         });
     },
     {"order", "user"}},
    {"OwnProjectClosedGrant",
     [] {
         EXPECT_TRUE(MySqlite::user()->insertCrowdfundingInfo(
             {.crowdfundingId = kProject, .uid = UserInfo::getInstance()->uid, .status = CrowdfundingStatus::Closed}));
         return Act([] {
             Grants::checkSupportCrowdfundingInfo();
             return Told();
         });
     },
     {"user"}},
    {"Recommendation",
     [] {
         EXPECT_TRUE(MySqlite::user()->insertStoryInfo(ownStory()));
         auto* book = ReplayLayer::create();
         showLayer(book, LayerTag::Replay);
         book->sureRecommend();
         return Act([] {
             findLayer<ReplayLayer>(LayerTag::Replay)->saveStoryResult(true);
             return Told(shown(Text::storyRecommended) != nullptr);
         });
     },
     {"user", "order"},
     "select recommendStatus from t_story_info"},
    {"PaidStory",
     [] {
         auto visit =
             std::make_shared<StoryVisit>(Record::StoryInfo{.uid = "author", .storyId = "paid", .price = 2}, nullptr);
         return Act([visit] { return Told(visit->buy(PayType::WeChat)); });
     },
     {"buyStory", "order"},
     "select count(*) from t_story_buy"},
    {"SignedContract",
     [] {
         showLayer(SignLayer::create(), LayerTag::Sign);
         return Act([] {
             UserInfo::UserData record;
             record.uid = UserInfo::getInstance()->uid;
             record.signStatus = toInt(SignLayer::SignStatus::Signed);
             findLayer<SignLayer>(LayerTag::Sign)->getSignStatusSuccess(record);
             return Told(UserInfo::getInstance()->signStatus == record.signStatus);
         });
     },
     {"user"},
     "select signStatus from t_user"},
    {"TeacherInvitation",
     [] {
         auto* screen = InviteTeacherLayer::create("cats", "Cats");
         showLayer(screen, LayerTag::InviteTeacher);
         screen->payCallback({{.uid = "willow", .name = "Ms Willow", .onLine = 1, .price = 30}});
         return Act([] {
             findLayer<InviteTeacherLayer>(LayerTag::InviteTeacher)->payInviteSuccess(PayType::Alipay);
             return Told();
         });
     },
     {"order", "user"},
     "select isInviteTeacher from t_user where id = 1"},
    {"EndedMembership",
     [] {
         EXPECT_TRUE(MySqlite::user()->setVIPexpireTime(1, "2001-01-01"));
         EXPECT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
         return Act([] {
             Director::getInstance()->replaceScene(SynchroDataScene::create());
             Director::getInstance()->step();
             Director::getInstance()->step();
             return Told();
         });
     },
     {"user"}},
};

class WalletSweep : public SceneTest, public testing::WithParamInterface<Caller> {
protected:
    WalletSweep() {
        for (const char* sheet : {"ui/ui.plist", "start/start.plist", "game/game.plist"})
            SpriteFrameCache::addSheet(sheet);
    }

    // A new device, the hub, and the caller ready to change.
    Act begin() {
        device.reset();
        device.emplace();
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        auto* user = UserInfo::getInstance();
        user->isStartGaussDone = true;
        // A guide that comes on would be recorded as seen, a write of its own.
        for (int number = toInt(GuideId::CreateStory); number <= toInt(GuideId::ChooseAnimation); ++number) {
            EXPECT_TRUE(MySqlite::user()->insertHelp(GuideId(number)));
            user->addOwned(propListId(PropListId::Help, number));
        }
        // The picks of the day would open over the hub and hold the taps.
        user->isShowDailyRecommend = false;
        director->replaceScene(StartScene::create());
        director->step();
        return GetParam().prepare();
    }

    std::string kept() const { return storedHoldings(*device) + " | " + device->askUserDatabase(GetParam().alsoKept); }

    std::optional<TestDatabases> device;

    // The change as it reaches a server that keeps every request.
    std::vector<std::string> sendToRecorder(const Act& act) {
        session_.emplace(recorder_.address());
        EXPECT_NE(act(), false);
        // Before the answers, whose receivers may send more.
        MainThread::waitForPendingWork(30);
        const auto sent = kindsOf(recorder_.takeRequests());
        deliverResults();
        session_.emplace(server_.address());
        return sent;
    }

private:
    TestServer server_{TestServer::World::Empty};
    RecordingServer recorder_;
    std::optional<NetworkSession> session_{std::in_place, server_.address()};
};

TEST_P(WalletSweep, AFailedWriteChangesNothingAndTheCallerIsTold) {
    auto act = begin();
    const std::string before = kept();
    int writes = 0;
    {
        WriteFault counter(WriteFault::Kind::FailOnce, kNever);
        EXPECT_EQ(sendToRecorder(act), GetParam().sent);
        writes = counter.calls();
    }
    const std::string after = kept();
    ASSERT_NE(after, before);

    int refusals = 0;
    for (int number = 1; number <= writes; ++number) {
        SCOPED_TRACE(number);
        act = begin();
        ASSERT_EQ(kept(), before);
        Told told;
        {
            WriteFault fault(WriteFault::Kind::FailOnce, number);
            told = act();
        }
        const std::string now = kept();
        ASSERT_THAT(now, testing::AnyOf(before, after));
        refusals += now == before;
        if (told) {
            ASSERT_EQ(*told, now == after);
        }
        ASSERT_EQ(heldHoldings(), storedHoldings(*device));
        if (findHub()) {
            ASSERT_EQ(shownBalances(), storedBalances(*device));
        }
    }
    EXPECT_GT(refusals, 0) << "the faults must reach the change's own writes";
}

INSTANTIATE_TEST_SUITE_P(, WalletSweep, testing::ValuesIn(kCallers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
