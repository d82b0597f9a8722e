// What the server believes of money: only what it can check against its own prices and records.
#include "model/records/Crowdfunding.h"
#include "model/records/Shop.h"
#include "model/records/StoryRelations.h"
#include "server/ServerTest.h"

using namespace Record;

namespace {

// Sets up an author, ann, with a story s1 at 3 yuan, a payer, bob, and a teacher, tess, whose talk
// costs 20 yuan. Prices and rewards are in yuan and orders in fen, so those prices appear in
// orders as 300 and 2000.
class ServerMoney : public ServerTest {
protected:
    ServerMoney() {
        for (const auto* uid : {"ann", "bob", "tess"}) save(newUser(uid));
        auto priced = newStory("s1");
        priced.isCharge = 1;
        priced.price = 3;
        publish(priced);
        server.operate({"give-role", "tess", "story-teacher"});
        server.operate({"set-price", "tess", "20"});
    }

    std::string order(const OrderInfo& sent) { return send("order", "orderInfo", sent); }
    // Reports a reward for s1 in yuan. It is only a claim until an order of the same amount stands
    // beside it.
    std::string reward(double yuan, const char* giver = "bob") {
        return send("rewardInfo", "rewardInfo", RewardInfo{.storyId = "s1", .rewardUid = giver, .rewardMoney = yuan});
    }
    // The paying half of a reward, in fen: 500 here pairs with reward(5).
    static OrderInfo rewardOrder(const char* orderId, int fen) {
        return {.orderId = orderId, .uid = "bob", .money = fen, .type = OrderType::Reward, .incomeUid = "ann"};
    }
    // How many rewards s1 has counted and their sum in yuan.
    std::pair<int, double> storyRewards() {
        const auto stored = story("s1");
        return {stored.rewardTimes, stored.rewardMoney};
    }
};

}  // namespace

TEST_F(ServerMoney, AnOrderThatEarnsMustCostWhatTheServerKnows) {
    // An order names its story by title, not by id, so the title and the author together must lead
    // to the price.
    const auto storyOrder = [](int fen, const char* author = "ann", const char* title = "The Owl s1") {
        return OrderInfo{
            .orderId = "o", .uid = "bob", .title = title, .money = fen, .type = OrderType::Story, .incomeUid = author};
    };
    // A valid talk, kept aside until the refusals are done. It shows that the same kind of order
    // passes once the fee is met.
    OrderInfo talk{.orderId = "o", .uid = "bob", .money = 2000, .type = OrderType::Teacher, .incomeUid = "tess"};
    // Each entry breaks a rule that the accepted orders further down keep, so a refusal can be
    // traced to that rule.
    const std::pair<const char*, OrderInfo> refused[] = {
        {"the largest reward", rewardOrder("o", 2147483647)},
        {"a reward over 99 yuan", rewardOrder("o", 10000)},
        {"a reward of part of a yuan", rewardOrder("o", 150)},
        {"a reward to nobody",
         {.orderId = "o", .uid = "bob", .money = 500, .type = OrderType::Reward, .incomeUid = "x"}},
        {"a story below its price", storyOrder(100)},
        {"a story of someone else", storyOrder(300, "tess")},
        {"a story that isn't there", storyOrder(300, "ann", "The Fox")},
        {"a talk below the fee",
         {.orderId = "o", .uid = "bob", .money = 1, .type = OrderType::Teacher, .incomeUid = "tess"}},
        {"a talk with someone who isn't a teacher",
         {.orderId = "o", .uid = "tess", .money = 2000, .type = OrderType::Teacher, .incomeUid = "ann"}},
        {"no amount", {.orderId = "o", .uid = "bob", .money = 0, .type = OrderType::Diamonds}},
        {"a negative amount", {.orderId = "o", .uid = "bob", .money = -600, .type = OrderType::Diamonds}},
    };
    for (const auto& [name, sent] : refused) EXPECT_EQ(order(sent), "-1") << name;
    // An amount that isn't a whole number reads as none.
    EXPECT_EQ(ask("order", {{"orderInfo", R"({"orderId":"o","uid":"bob","money":"500","type":1})"}}), "-1");
    // A refusal leaves no order behind and credits nobody.
    EXPECT_EQ(ask("getOrder", {{"uid", "bob"}}), "[]");
    EXPECT_EQ(ask("getOrder", {{"uid", "tess"}}), "[]");
    EXPECT_EQ(user("ann").rewardMoney, 0);
    EXPECT_EQ(user("tess").rewardMoney, 0);

    // Takes the id "o" that the refused orders used, which is still free because none of them was
    // kept.
    EXPECT_EQ(order(storyOrder(300)), "1");
    talk.orderId = "o2";
    EXPECT_EQ(order(talk), "1");
    // 99 yuan is still allowed: 9900 fen passes where 10000 was refused.
    EXPECT_EQ(order(rewardOrder("o3", 9900)), "1");
    // Income adds up in fen: 300 for the story and 9900 for the reward.
    EXPECT_EQ(user("ann").rewardMoney, 300 + 9900);
    EXPECT_EQ(user("tess").rewardMoney, 2000);
}

TEST_F(ServerMoney, ARewardCountsOnceForEachOfItsOrdersInEitherOrder) {
    // Twenty copies of one reward, then its order.
    for (int copy = 0; copy < 20; ++copy) EXPECT_EQ(reward(5), "1");
    // Each copy was answered with "1", but without an order none of them counts.
    EXPECT_EQ(storyRewards(), std::pair(0, 0.0));
    order(rewardOrder("o1", 500));
    // One order releases one reward, however many copies wait: 500 fen is one reward of 5 yuan.
    EXPECT_EQ(storyRewards(), std::pair(1, 5.0));

    // An order, then its reward; one of another amount doesn't pair with it.
    order(rewardOrder("o2", 700));
    // The open order is for 700 fen, so 8 yuan finds no partner and the totals stay.
    reward(8);
    EXPECT_EQ(storyRewards(), std::pair(1, 5.0));
    // 7 yuan matches the 700 fen that waited: two rewards, 5 + 7 = 12.
    reward(7);
    EXPECT_EQ(storyRewards(), std::pair(2, 12.0));
    // Of the 22 rewards accepted so far only the two with an order are listed.
    EXPECT_EQ(list<RewardInfo>("getRewardInfo", {{"type", "storyId"}, {"data", "s1"}}).size(), 2u);

    // A reward is a whole number of yuan from 1 to 99. The last value would still fit a 32-bit int
    // in fen, so a check for overflow alone wouldn't refuse it.
    for (const double yuan : {0.0, -5.0, 100.0, 2.5, 21474836.0}) EXPECT_EQ(reward(yuan), "-1") << yuan;
    EXPECT_EQ(reward(5, "nobody"), "-1");
    EXPECT_EQ(reward(5, "ann"), "-1");  // The author's own.
}

TEST_F(ServerMoney, AProjectsMoneyIsTheNumberOfItsSupporters) {
    CrowdfundingStrInfo project{.crowdfundingId = "p1", .uid = "ann", .title = "Moon"};
    send("crowd", "crowdInfo", project);
    const auto support = [&](const char* supporter, const char* projectId = "p1") {
        return send("crowdSupport", "crowdSInfo",
                    CrowdfundingSupportInfo{.supportUid = supporter, .crowdfundingId = projectId});
    };
    EXPECT_EQ(support("bob"), "-1");  // Not yet open for support.
    server.operate({"pass-project", "p1"});
    EXPECT_EQ(support("bob"), "1");
    EXPECT_EQ(support("nobody"), "-1");
    EXPECT_EQ(support("bob", "p2"), "-1");
    // The update is answered with "1", but the amount sent is ignored: the stored money is 1, for
    // bob's one accepted support.
    project.money = 2147483647;
    EXPECT_EQ(send("updateCrowd", "crowdInfo", project), "1");
    EXPECT_EQ(list<CrowdfundingStrInfo>("getAllCrowd").at(0).money, 1);
}

TEST_F(ServerMoney, ADayOfSignInIsADayOfTheCalendar) {
    // 2024 is a leap year, so its 29 February exists. The same day in 2025 is among the refused.
    for (const auto* day : {"2024-2-29", "2025-12-31"})
        EXPECT_EQ(send("signIn", "signInfo", SignInInfo{"bob", day}), "1") << day;
    // Besides days that don't exist, this refuses a leading zero, a missing or extra part, a sign,
    // trailing text, and digits far too many for an int.
    const std::string refused[] = {"2025-2-29",  "2024-13-1", "2024-02-03", "2024-1", "tomorrow",
                                   "2024-1-1-1", "-2024-1-1", "2024-1-1x",  "",       std::string(100000, '9')};
    for (const auto& day : refused) EXPECT_EQ(send("signIn", "signInfo", SignInInfo{"bob", day}), "-1") << day;
    // Only the two accepted days were stored.
    EXPECT_EQ(list<SignInInfo>("getSignInByUid", {{"uid", "bob"}}).size(), 2u);
}

namespace {
// Starts the server with its world built, so that there are goods and prizes to take.
class ServerMoneyInTheWorld : public ServerTest {
protected:
    ServerMoneyInTheWorld() : ServerTest(TestServer::World::Built) {}
};
}  // namespace

TEST_F(ServerMoneyInTheWorld, OnlyGoodsAndPrizesThatExistAreTaken) {
    // The valid id comes from the server's own list, so the test doesn't depend on how the world
    // numbers its goods.
    const auto good = list<PropInfo>("getPropList").at(0).propId;
    for (const auto& [id, reply] : {std::pair(good, "1"), {-1, "-1"}, {987654, "-1"}})
        EXPECT_EQ(send("saveShopProp", "shopInfo", ShopPropInfo{"bob", id}), reply) << id;
    EXPECT_EQ(list<ShopPropInfo>("getShopPropByUid", {{"uid", "bob"}}).size(), 1u);

    const auto prize = list<PrizeInfo>("getActivePrize").at(0).id;
    for (const auto& [id, reply] : {std::pair(prize, "1"), {987654, "-1"}})
        EXPECT_EQ(askUsers("saveUserPrize", {{"uid", "bob"}, {"prizeId", std::to_string(id)}}), reply) << id;
    // The history holds just the accepted prize: the refused id left no entry.
    EXPECT_EQ(askUsers("getPrizeHistory", {{"uid", "bob"}}), std::to_string(prize));
}

TEST_F(ServerMoney, APricedStoryIsBoughtOnlyWithTheOrderThatPaysForIt) {
    auto set = newStory("set");
    set.storyName = "Owl Set";
    // A set keeps the ids of its stories in storyInfo, each followed by a comma. This one holds s1
    // and s2, not s3.
    set.storyInfo = "s1,s2,";
    set.price = 5;
    publish(set);
    publish(newStory("s2"));  // Free on its own.
    auto other = newStory("s3");
    other.price = 3;
    publish(other);
    // The reply is "1" even for a purchase that isn't paid yet, so only getBuyStory tells whether
    // it counts.
    const auto buy = [&](const char* storyId, BuyType type = BuyType::Single) {
        EXPECT_EQ(send("buyStory", "buyInfo", BuyStoryInfo{.storyId = storyId, .buyUid = "bob", .type = type}), "1");
    };
    const auto bought = [&] {
        std::vector<std::string> ids;
        for (const auto& sale : list<BuyStoryInfo>("getBuyStory", {{"uid", "bob"}})) ids.push_back(sale.storyId);
        // Sorted so that the checks don't depend on the order of the reply.
        std::ranges::sort(ids);
        return ids;
    };
    const auto pay = [&](const char* orderId, OrderType type, const char* title, int fen) {
        order({.orderId = orderId, .uid = "bob", .title = title, .money = fen, .type = type, .incomeUid = "ann"});
    };

    // As the app sends them: the purchase first, then its order.
    buy("s1");
    buy("s3");
    buy("s2");
    // The free s2 counts at once, while s1 and s3 wait for an order.
    EXPECT_THAT(bought(), testing::ElementsAre("s2"));
    // s1 and s3 cost the same, so the amount alone couldn't tell which is paid. The title decides.
    pay("o1", OrderType::Story, "The Owl s1", 300);
    EXPECT_THAT(bought(), testing::ElementsAre("s1", "s2"));  // One order pays for one story.

    // A set, and its stories with it.
    buy("set");
    // WithSet is only the caller's claim that the story came with the set. The server compares it
    // with the set's own list.
    buy("s3", BuyType::WithSet);
    EXPECT_THAT(bought(), testing::ElementsAre("s1", "s2"));
    pay("o2", OrderType::StorySet, "Owl Set", 500);
    EXPECT_THAT(bought(), testing::ElementsAre("s1", "s2", "set"));  // s3 is not in the set.
    pay("o3", OrderType::Story, "The Owl s3", 300);
    // s3 was sent twice, alone and as part of the set, and is listed once after its own order.
    EXPECT_THAT(bought(), testing::ElementsAre("s1", "s2", "s3", "set"));
}
