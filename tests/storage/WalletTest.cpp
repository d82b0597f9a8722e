// A change of the user's money is kept whole or not at all, and what the server and the analytics hear follows from
// that.
#include "storage/Wallet.h"

#include <limits>

#include "StorageTest.h"
#include "host/Host.h"
#include "model/AccountRange.h"
#include "support/Holdings.h"
#include "support/Network.h"
#include "support/RecordingServer.h"

namespace {

// Shows up as 10007 among the owned things below, while the item keeps its plain 3.
constexpr int kBook = propListId(PropListId::ReadStory, 7);
constexpr int kItem = propListId(PropListId::Item, 3);
constexpr int kShopProp = 41;

// Writes down what analytics is told as short texts, in the order of the calls, so a case can list
// them.
class AnalyticsHost : public Host {
public:
    void analyticsBuy(const std::string&, int, double price) override { heard.push_back(fmt::format("buy {}", price)); }
    void analyticsPay(double cash, int source, const std::string&, int, double) override {
        heard.push_back(fmt::format("pay {} by {}", cash, source));
    }
    void analyticsBonus(const std::string&, int amount, double, int) override {
        heard.push_back(fmt::format("bonus {}", amount));
    }

    std::vector<std::string> heard;
};

const UserInfo::OrderInfo kOrder{.orderId = "o1", .money = 300, .type = OrderType::BookOrProp};

struct Case {
    const char* name;
    Wallet::Change change;
    // What Wallet::apply must return. With false the holdings stay as they were, whatever else the
    // change asked for.
    bool isKept;
    // The holdings of a fresh visitor, who has 100 star coins, 10 diamonds, no wheat and owns the item already.
    const char* holdings;
    // The kinds of request in order of sending. By default the order follows the user record;
    // BeforeUserRecord puts it between the rows beside it and that record, and First puts it ahead
    // of both.
    std::vector<std::string> sent;
    std::vector<std::string> heard;
};

// googletest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const Case& kase, std::ostream* out) {
    *out << kase.name;
}

const Wallet::Report kBuy{.kind = Wallet::Report::Kind::Buy, .price = 300};
const Wallet::Report kPay{.kind = Wallet::Report::Kind::Pay, .cash = 300, .source = 1};
// Stands for extra rows that can't be written, which must take the whole change down with them.
const auto kRefuse = [] { return false; };
// In order: stars, diamonds, wheat, the most uploads, pages and recording seconds, the VIP flag
// and its expiry, then income, owned things and shop props.
constexpr char kUntouched[] = "100 10 0 20 2 600 0 today income:0 owned:3 shop:";

// One short balance refuses the whole change: 50 stars are there, but 11 diamonds out of 10 are
// not. At the upper end 100 + (kMostCoins - 99) is one too many, while 100 + (kMostCoins - 100)
// just fits. A grant of something already owned still pays its star and adds no second entry, but
// spending on it is refused. Refused changes send and report nothing, except when the money has
// been paid: then the order and the payment go out although nothing was stored.
const Case kCases[] = {
    {"spending, with the order first",
     {.stars = -30,
      .owned = {kBook},
      .order = kOrder,
      .orderSent = Wallet::OrderSent::BeforeUserRecord,
      .report = kBuy},
     true,
     "70 10 0 20 2 600 0 today income:0 owned:3,10007 shop:",
     {"order", "user"},
     {"buy 300"}},
    {"granting, with the order last",
     {.diamonds = 5,
      .wheat = 2,
      .maxUploadStoryNum = 30,
      .maxStoryPage = 9,
      .maxRecordDuration = 90,
      .rewardMoney = 350,
      .isVIP = 1,
      .VIPexpireTime = "2030-01-01",
      .shopProps = {kShopProp, kShopProp},
      .order = kOrder},
     true,
     "100 15 2 30 9 90 1 2030-01-01 income:350 owned:3 shop:41",
     {"user", "order"},
     {}},
    {"spending more than there is",
     {.stars = -50, .diamonds = -11, .owned = {kBook}, .order = kOrder, .report = kBuy},
     false,
     kUntouched,
     {},
     {}},
    {"granting what is owned already",
     {.stars = 1, .owned = {kItem, kItem}},
     true,
     "101 10 0 20 2 600 0 today income:0 owned:3 shop:",
     {"user"},
     {}},
    {"buying what is owned already", {.stars = -1, .owned = {kItem}, .order = kOrder}, false, kUntouched, {}, {}},
    // A prize once overflowed the balance. One that would take it past what an account holds is refused instead.
    {"a grant past what an account holds", {.stars = AccountRange::kMostCoins - 99}, false, kUntouched, {}, {}},
    {"a grant past the end of an int",
     {.stars = std::numeric_limits<int>::max(), .diamonds = std::numeric_limits<int>::max()},
     false,
     kUntouched,
     {},
     {}},
    {"a grant up to what an account holds",
     {.stars = AccountRange::kMostCoins - 100},
     true,
     "99999999 10 0 20 2 600 0 today income:0 owned:3 shop:",
     {"user"},
     {}},
    {"spending more than the end of an int", {.wheat = std::numeric_limits<int>::min()}, false, kUntouched, {}, {}},
    {"rows beside it that can't be stored",
     {.stars = 5, .owned = {kBook}, .alsoStore = kRefuse, .order = kOrder},
     false,
     kUntouched,
     {},
     {}},
    {"money paid for what can't be stored",
     {.owned = {kBook}, .alsoStore = kRefuse, .order = kOrder, .isPaid = true, .report = kPay},
     false,
     kUntouched,
     {"order"},
     {"pay 300 by 1"}},
    {"rows beside it, sent first, and a user record that the caller sends",
     {.wheat = 1,
      .alsoStore = [] { return MySqlite::user()->insertBuyStory({.storyId = "s", .buyUid = "me"}); },
      .alsoSend = [] { NetworkUtil::getInstance()->saveBuyStoryInfo({.storyId = "s"}); },
      .order = kOrder,
      .sendsUserRecord = false},
     true,
     "100 10 1 20 2 600 0 today income:0 owned:3 shop:",
     {"buyStory", "order"},
     {}},
    {"rows beside it, with the order before them and the user record",
     {.wheat = 1,
      .alsoSend = [] { NetworkUtil::getInstance()->saveBuyStoryInfo({.storyId = "s"}); },
      .order = kOrder,
      .orderSent = Wallet::OrderSent::First},
     true,
     "100 10 1 20 2 600 0 today income:0 owned:3 shop:",
     {"order", "buyStory", "user"},
     {}},
    {"rows beside it, with the order between them and the user record",
     {.wheat = 1,
      .alsoSend = [] { NetworkUtil::getInstance()->saveBuyStoryInfo({.storyId = "s"}); },
      .order = kOrder,
      .orderSent = Wallet::OrderSent::BeforeUserRecord},
     true,
     "100 10 1 20 2 600 0 today income:0 owned:3 shop:",
     {"buyStory", "order", "user"},
     {}},
};

class WalletTest : public StorageTest, public testing::WithParamInterface<Case> {
protected:
    // The host takes ownership of the analytics object, and the pointer stays here for reading
    // what it heard. The expiry is set to the word "today" so that the expected texts don't depend
    // on the date. The final sent() throws away the requests that the setup caused.
    WalletTest() {
        Host::install(std::unique_ptr<Host>(host_));
        server_.answerWith("1");
        const auto database = MySqlite::user();
        EXPECT_TRUE(database->setVIPexpireTime(0, "today") && database->insertItem(3));
        EXPECT_TRUE(database->initVisitorUserInfoFromDB(UserRowId::Visitor));
        sent();
    }
    ~WalletTest() override { Host::install(nullptr); }

    // Names a request by the value of its first parameter: in "k=order&x=1" the signs stand at 1
    // and 7, which leaves the 5 letters of "order". Without an '&' the length wraps to a huge
    // number and substr takes the rest. The user record is known by its encData instead.
    std::vector<std::string> sent() {
        deliverResults();
        std::vector<std::string> kinds;
        for (const auto& request : server_.takeRequests()) {
            const auto& body = request.body;
            if (body.find("encData") != std::string::npos)
                kinds.emplace_back("user");
            else
                kinds.push_back(body.substr(body.find('=') + 1, body.find('&') - body.find('=') - 1));
        }
        return kinds;
    }

    AnalyticsHost* host_ = new AnalyticsHost;

private:
    RecordingServer server_;
    // Declared after the server because it needs the address, and therefore closed before the
    // server goes.
    NetworkSession session_{server_.address()};
};

TEST_P(WalletTest, KeepsAChangeWholeOrNotAtAll) {
    const Case& kase = GetParam();
    EXPECT_EQ(Wallet::apply(kase.change), kase.isKept);
    // The database and the user in memory are held against the same text, so a change that reached
    // only one of them fails.
    EXPECT_EQ(storedHoldings(device), kase.holdings);
    EXPECT_EQ(heldHoldings(), kase.holdings);
    EXPECT_EQ(sent(), kase.sent);
    EXPECT_EQ(host_->heard, kase.heard);
    // The one case whose alsoStore succeeds adds a single row. The refusing ones must leave the
    // table empty.
    EXPECT_EQ(device.askUserDatabase("select count(*) from t_story_buy"),
              kase.change.alsoStore && kase.isKept ? "1" : "0");
}

// Test names may hold only letters, digits and underscores, so "spending, with the order first"
// becomes "spendingwiththeorderfirst". Case names must still differ once stripped. The cast is
// needed because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(, WalletTest, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

}  // namespace
