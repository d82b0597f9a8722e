// Every caller that changes the user's money or possessions or edits the account (the names, the identity, the
// contract), and the other changes that must not be lost by half: a reading saved and chat messages stored, one or a
// poll's. Each of its writes is failed in turn, and the process is
// killed at each of them. After each, the database, UserInfo and the hub's counters agree, the change is there whole or
// not at all, and the caller was told which; after a kill the next start finds a sound database, each message stored
// once, and every message whose event the server was told to drop stored. Without a fault, the server hears of the
// change in the order that the protocol gives.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <set>

#include "engine/base/MainThread.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "model/ReadStoryLink.h"
#include "model/Text.h"
#include "protocol/NetworkUtil.h"
#include "screens/crowdfunding/BuyWheatLayer.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/discovery/Calendar.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/hub/Grants.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/playback/StoryVisit.h"
#include "screens/profile/NicknameDialog.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/profile/RealNameRegisterLayer.h"
#include "screens/profile/SignLayer.h"
#include "screens/reading/ReadLayer.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/RewardLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/social/ChatLayer.h"
#include "screens/social/DialogLabel.h"
#include "screens/social/EmailLayer.h"
#include "screens/startup/SynchroDataScene.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "storage/BookPurchase.h"
#include "storage/MySqlite.h"
#include "storage/StorySaving.h"
#include "storage/Wallet.h"
#include "support/Holdings.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "support/WriteFaults.h"
#include "ui/Layers.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"
#include "ui/TipLayer.h"

namespace {

// A write number beyond what a change reaches, so that a WriteFault given it counts the writes and
// fails none of them.
constexpr int kNever = 1'000'000;
// For the requests that a change has made to reach the server.
constexpr float kLastRequestsSeconds = 30;
constexpr char kProject[] = "outer-space";

// What the caller says of the change: kept or not. Empty where it tells nobody, as a task in the background.
using Told = std::optional<bool>;
using Act = std::function<Told()>;

// One way of changing the account, as a row of kCallers. Both tests call prepare through begin,
// take the state before the change, and only then run the Act it returned. Whatever prepare writes
// is therefore part of the state before, and what the Act writes is counted and then failed write
// by write.
struct Caller {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Readies the device and the screens, with the hub running, and gives the change.
    Act (*prepare)();
    // What the server hears of the change, in this order: the user record, orders and the records that go with them.
    std::vector<std::string> sent;
    // The rows that go with the change.
    const char* alsoKept = "select 0";
    // A paid thing that only the server keeps, such as a reward, writes nothing on the device.
    enum class Keeps { Change, Nothing };
    // With Nothing, the tests expect an unchanged device, and skip the rounds of faults.
    Keeps keeps = Keeps::Change;
    // For an edit of the account, the same details as UserInfo holds them, as `alsoKept` reads them.
    std::string (*held)() = nullptr;
};

// The requests of the change, by the kinds above.
std::vector<std::string> kindsOf(const std::vector<RecordingServer::Request>& requests) {
    // A request outside this set is left out, so a read that happens alongside doesn't disturb the
    // expected order. A further kind of record has to be added here before a row can name it in
    // its sent.
    const std::set<std::string> kinds{"order",    "buyStory",    "saveShopProp", "saveStoryInfo", "crowdSupport",
                                      "invitePK", "unUserEvent", "rewardInfo",   "invite",        "updateWaitCount"};
    std::vector<std::string> sent;
    for (const auto& [head, body] : requests) {
        // Seven is the length of "method=". In the body method=order&uid=1 the name starts at 7,
        // the next & is at 12, and substr takes 5 characters: order. Without an & the count
        // exceeds what is left, and substr stops at the end.
        const auto start = body.find("method=") + 7;
        const std::string method = body.substr(start, body.find('&', start) - start);
        // The user record travels encrypted, so it is known by its encData field and not by a
        // method name, and this is asked first.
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

// Finds the text on the running scene, or gives null. A hidden node ends the search below it, so
// text on a hidden panel counts as absent. Many callers report through this: Told(!shown(...))
// says kept when the failure text isn't there. Children are looked at before their parent, and the
// earliest match wins.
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

void tapOn(TextId text) {
    const Vec2 button = shown(text)->getWorldBox().center();
    Input::touchBegan(0, button);
    Input::touchEnded(0, button);
}

// Taps the picture that is drawn last among the visible ones. Later children are drawn over
// earlier ones, so they are searched in reverse, unlike in shown; with the same button on two
// layers, the upper one is touched. A missing picture fails the test and ends this helper, but the
// caller's next lines still run.
void tapOnPicture(const std::string& picture) {
    std::function<const Node*(const Node*)> find = [&](const Node* root) -> const Node* {
        if (!root->isVisible()) return nullptr;
        for (auto child = root->getChildren().rbegin(); child != root->getChildren().rend(); ++child)
            if (const Node* found = find(*child)) return found;
        return root->describe() == picture ? root : nullptr;
    };
    const Node* node = find(runningScene());
    ASSERT_TRUE(node) << picture;
    const Vec2 point = node->getWorldBox().center();
    Input::touchBegan(0, point);
    Input::touchEnded(0, point);
}

// In drawing order.
void collectEditBoxes(Node* root, std::vector<MyEditBox*>& boxes) {
    // The node itself comes before its children, and hidden nodes are not skipped, unlike in
    // shown. Callers that fill a form rely on this order to match boxes with values.
    if (auto* box = dynamic_cast<MyEditBox*>(root)) boxes.push_back(box);
    for (Node* child : root->getChildren()) collectEditBoxes(child, boxes);
}

std::vector<MyEditBox*> editBoxesIn(Node* root) {
    std::vector<MyEditBox*> boxes;
    collectEditBoxes(root, boxes);
    return boxes;
}

MyEditBox* editBoxIn(Node* root) {
    const auto boxes = editBoxesIn(root);
    return boxes.empty() ? nullptr : boxes.front();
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
    // The balances go into the database and into UserInfo, and showBalances follows for the hub's
    // counters, because the tests compare the three with each other. Setting one alone would make
    // a round fail whatever the purchase does.
    EXPECT_TRUE(MySqlite::user()->setStarNum(500) && MySqlite::user()->setDiamondNum(50));
    user->starNum = 500;
    user->diamondNum = 50;
    Wallet::showBalances();
    auto* shop = ShopLayer::create(ShopTab::Props, false);
    showLayer(shop);
    shop->getGoodsListSuccess(goods);
    Director::getInstance()->step();
    return shop;
}

// A purchase of the prop that the shop, once asked, completes.
Act buyFromShop(UserInfo::PropInfo prop, PayType channel) {
    auto* shop = openShop({prop});
    // The callback makes this prop the one being bought, as a tap on it would, and the success
    // call in the Act finishes that purchase. This half belongs to the preparation, so no write of
    // its own is counted or failed.
    if (prop.type == PropType::Vip)
        shop->buyVIPCallback(prop);
    else
        shop->buyPropCallback(prop);
    removeLayer<TipLayer>();
    // The Act looks the shop up again and captures just the prop and the channel, so it holds no
    // pointer into a scene that a later round replaces.
    return Act([prop, channel] {
        auto* shop = findLayer<ShopLayer>();
        if (prop.type == PropType::Vip)
            shop->buyVIPSuccess(channel);
        else
            shop->buyPropSuccess(channel);
        return Told(!shown(Text::paymentFailed));
    });
}

// A background of the catalogue that is sold.
int chargedBackground() {
    const auto charged = MySqlite::catalogue()->getStoryBgIdListByCharge(1);
    EXPECT_FALSE(charged.empty());
    return charged.empty() ? 0 : charged.front();
}

// A message from a friend, as the server's event brings it.
FriendEvent chatFromLeo() {
    return {.msgId = "m1",
            .useridb = "leo",
            .type = FriendEventType::Chat,
            .msg1 = "Hello",
            .msg2 = "0",
            .msg3 = "0",
            .sendTime = "2026-12-29 08:00:00"};
}

// A poll of messages from a friend: new ones, and one that the device had stored before.
std::vector<FriendEvent> pollFromLeo() {
    // The same four events on each call, so that a caller can count with a fresh poll: four
    // events, one of them stored before, make three new ones.
    std::vector<FriendEvent> events;
    for (const char* id : {"p1", "p2", "p3", "p4"}) {
        FriendEvent event = chatFromLeo();
        event.msgId = id;
        event.msg1 = fmt::format("Hello {}", id);
        events.push_back(event);
    }
    return events;
}
// Third of four, so that the known message stands between new ones and a poll that stopped at it
// would lose p4.
constexpr char kPollStoredBefore[] = "p3";

// The book that is read aloud, as the device has it.
const ReadStoryLink kBook{.readId = 5, .title = "Puddles", .fileId = "puddles"};
// Gives the number of stories, their durations and the user's storyNum in one line, so that a
// story without its count, or the reverse, shows up as a difference. Without rows group_concat
// gives null, and null joined to text makes the whole line null; hence ifnull.
constexpr char kReadings[] =
    "select count(*) || ' ' || ifnull(group_concat(durationInfo), '') || ' ' || (select storyNum from t_user) "
    "from t_story_info";

// The book's text on the device, and the folder of the narrations.
void placeBook() {
    const std::string text = LocalFileLayout::bookText(kBook.fileId);
    EXPECT_TRUE(Files::createFolder(std::filesystem::path(text).parent_path().string() + "/") &&
                Files::write(text, "It rained all night.") &&
                Files::createFolder(Files::writablePath() + LocalFileLayout::kRecordFolder));
}

// The first spread recorded for two seconds in the reader that has just opened, and then the save.
Act readAndSave() {
    // Recording is done here, ahead of the Act, so that the writes counted and failed are those of
    // the save. The first pause lets the reader open, and the second one gives the recording its
    // length.
    Director::getInstance()->advance(1);
    tapOnPicture("speechbutton01.png");
    // What the recorder leaves.
    EXPECT_TRUE(Files::write(LocalFileLayout::narration(AppConstants::kDefaultRecord, 1), "rain"));
    Director::getInstance()->advance(2.2f);
    tapOnPicture("speechbutton02.png");
    return Act([] {
        tapOnPicture("savebutton01.png");
        return Told(!shown(Text::storySaveFailed));
    });
}

// The charged items of the catalogue, as a pack holds them.
std::string chargedItems() {
    // Joins the charged items as 1,id with slashes between: ids 12 and 15 would give 1,12/1,15.
    // The slash is written ahead of an item once info has content, so none leads or trails.
    std::string info;
    for (const auto& item : MySqlite::catalogue()->getAllItemInfo())
        if (UserInfo::getInstance()->isItemCharge(item.itemId))
            info += fmt::format("{}1,{}", info.empty() ? "" : "/", item.itemId);
    return info;
}

// Writes the names exactly as the alsoKept query of NicknameSaved joins them, in the same order
// and with one space between, as the two strings are compared. heldIdentity and heldContract pair
// with their queries in the same way; a column added to one side has to be added to the other.
std::string heldNames() {
    const UserInfo* user = UserInfo::getInstance();
    return fmt::format("{} {}", user->secondName, user->showName);
}

std::string heldIdentity() {
    const UserInfo* user = UserInfo::getInstance();
    return fmt::format("{} {} {}", user->realname, user->identifyId, user->isCheck);
}

std::string heldContract() {
    // SQLite gives 1 or 0 for signTime != '', while fmt would print a bool as true or false, so
    // the flag is turned into an int.
    const UserInfo* user = UserInfo::getInstance();
    // The time of sending differs from round to round: only whether there is one counts.
    return fmt::format("{} {} {} {} {} {} {} {} {}", user->cardId, user->cardName, user->birthday, user->phone,
                       user->email, user->address, user->cashPassword, user->signStatus, int(!user->signTime.empty()));
}

// The table behind both tests. A row readies what its change needs and hands over an Act that
// plays a tap, a payment or a server's answer. Where the user is told, the Act turns the text on
// the screen or a return value into kept or not; where nobody is told, it returns an empty Told,
// and the state alone is compared.
const Caller kCallers[] = {
    {"ShopDiamondsPaidInMoney",
     [] {
         openShop({});
         return Act([] {
             findLayer<ShopLayer>()->buyDiamondSuccess(20, 1800, PayType::Alipay);
             return Told(!shown(Text::paymentFailed));
         });
     },
     {"order", "user"}},
    {"ShopStarCoinsForDiamonds",
     [] {
         openShop({});
         return Act([] {
             findLayer<ShopLayer>()->buyStarSuccess(12, 150);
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
         // The info holds two stories, parted by a slash: sleepy,olive and cloud,olive. They
         // account for the two buyStory requests in sent, and alsoKept counts their rows, so a set
         // kept by half would equal neither state.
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
    {"ShopWheatPaidInMoney",
     [] {
         openShop({});
         return Act([] {
             findLayer<ShopLayer>()->buyWheatSuccess(68, 6800, PayType::WeChat);
             return Told(!shown(Text::paymentFailed));
         });
     },
     {"order", "user"}},
    {"ShopBackgroundForStarCoins",
     [] {
         return buyFromShop({.propId = 3,
                             .propName = "Seaside",
                             .price = 100,
                             .info = std::to_string(chargedBackground()),
                             .type = PropType::Background,
                             .coinType = CoinType::Star},
                            PayType::Coins);
     },
     {"order", "saveShopProp", "user"}},
    {"ShopBookForDiamonds",
     [] {
         return buyFromShop({.propId = 6,
                             .propName = "Owl",
                             .price = 8,
                             .info = "7",
                             .type = PropType::Book,
                             .coinType = CoinType::Diamond},
                            PayType::Coins);
     },
     {"order", "saveShopProp", "user"}},
    {"StorySetOnItsPage",
     [] {
         // The set's storyInfo names owl and fox; together with the set itself that makes the
         // three buyStory requests in sent. The query sorts in an inner select, because the test
         // compares text and the ids have to come in a steady order.
         auto* page = ShowStoryLayer::create({.uid = "author",
                                              .storyId = "set",
                                              .storyName = "Tales",
                                              .storyInfo = "owl,fox,",
                                              .type = StoryType::StorySet,
                                              .price = 2},
                                             {});
         // A weak handle, as the scene holds the page and the Act must not keep it alive when a
         // later round replaces the scene.
         const Weak<ShowStoryLayer> onScene = runningScene()->add(page);
         return Act([onScene] {
             onScene->buyStoryCollectSuccess(PayType::Alipay);
             return Told(!shown(Text::purchaseNotKept));
         });
     },
     {"buyStory", "buyStory", "buyStory", "order"},
     "select group_concat(storyId) from (select storyId from t_story_buy order by storyId)"},
    {"CheckIn",
     [] {
         showLayer(Calendar::create(2017, 12, 20));
         Director::getInstance()->advance(1);
         return Act([] {
             tapOn(Text::checkIn);
             // The server's grant reaches the calendar that asked.
             deliverResults();
             return Told(!shown(Text::checkInFailed));
         });
     },
     {"user"},
     "select count(*) from t_signIn_info"},
    {"Withdrawal",
     [] {
         auto* profile = showLayer(PersonalInfoLayer::create());
         Director::getInstance()->advance(1);
         // The cash-out form is reached as a user would reach it: the reward button, the balance
         // as the server's answer brings it, then the button to withdraw. Just the confirmed
         // result is left to the Act, so the writes counted are those that book a cash-out the
         // server has already made.
         tapOnPicture("rewardbutton01.png");
         UserInfo::UserData record;
         record.uid = UserInfo::getInstance()->uid;
         record.rewardMoney = 500;
         profile->getMyMoneySuccess(record);
         Director::getInstance()->advance(1);
         tapOn(Text::withdraw);
         Director::getInstance()->advance(1);
         // The amount, then the cash-out password.
         const auto boxes = editBoxesIn(runningScene());
         EXPECT_EQ(boxes.size(), 2U);
         boxes.front()->setText("1.50");
         boxes.back()->setText("hush1234");
         tapOnPicture("Done");
         return Act([] {
             findLayer<PersonalInfoLayer>()->myCashResult(true);
             // The server has taken the cash out, kept here or not.
             return Told();
         });
     },
     {}},
    {"NicknameSaved",
     [] {
         showLayer(PersonalInfoLayer::create());
         auto* dialog = showLayer(NicknameDialog::create([](const std::string&) {}));
         Director::getInstance()->advance(1);
         editBoxesIn(dialog).front()->setText("Pip");
         return Act([] {
             findLayer<PersonalInfoLayer>()->getIsSecondNameOnlySuccess(0);
             // The dialog closes only on a name that is kept.
             return Told(NicknameDialog::findOpen() == nullptr);
         });
     },
     {"user"},
     "select secondName || ' ' || showName from t_user",
     Caller::Keeps::Change,
     heldNames},
    {"IdentitySent",
     [] {
         auto* dialog = showLayer(RealNameRegisterLayer::create());
         Director::getInstance()->advance(1);
         // The check is answered before the form is filled: the two boxes are collected after this
         // call.
         dialog->getCheckFail();
         const auto boxes = editBoxesIn(dialog);
         EXPECT_EQ(boxes.size(), 2U);
         boxes.front()->setText("Mia Moss");
         boxes.back()->setText("12345678901234567x");
         return Act([] {
             tapOn(Text::submit);
             return Told(!shown(Text::storySaveFailed));
         });
     },
     {"user"},
     "select realname || ' ' || identifyId || ' ' || isCheck from t_user",
     Caller::Keeps::Change,
     heldIdentity},
    {"ContractSent",
     [] {
         // A visitor can't apply.
         UserInfo::getInstance()->loginKind = LoginKind::Account;
         auto* contract = showLayer(SignLayer::create());
         Director::getInstance()->advance(1);
         contract->getSignStatusFail();
         Director::getInstance()->advance(1);
         const auto boxes = editBoxesIn(contract);
         // Values in the order in which editBoxesIn finds the boxes, so a field moved on the form
         // needs its value moved here. The password stands twice, as the form asks for it twice.
         // The loop below stops at the shorter side, so a changed form fails the test without
         // reading past either end.
         const char* form[] = {"Mia Moss", "12345678901234567x", "hush1234",        "hush1234",
                               "2015.6.1", "13812345678",        "mia@example.com", "1 Pond Lane"};
         EXPECT_EQ(boxes.size(), std::size(form));
         for (std::size_t i = 0; i < boxes.size() && i < std::size(form); ++i) boxes[i]->setText(form[i]);
         // The agreement's tick stands at the foot of the form.
         std::function<ListView*(Node*)> findList = [&](Node* root) -> ListView* {
             if (auto* list = dynamic_cast<ListView*>(root)) return list;
             for (Node* child : root->getChildren())
                 if (ListView* found = findList(child)) return found;
             return nullptr;
         };
         // Scrolls to the foot, where the tick is, since a tap goes to a place on the screen and
         // would miss a row outside the view.
         findList(contract)->setContentOffset({0, 0});
         tapOnPicture("selectbox.png");
         return Act([] {
             tapOn(Text::applyForContract);
             return Told(shown(Text::contractSent) != nullptr);
         });
     },
     {"user"},
     "select cardId || ' ' || cardName || ' ' || birthday || ' ' || phone || ' ' || email || ' ' || address || ' ' || "
     "cashPassword || ' ' || signStatus || ' ' || (signTime != '') from t_user",
     Caller::Keeps::Change,
     heldContract},
    {"ChatMessageSent",
     [] {
         runningScene()->addChild(ChatLayer::create("leo", "Leo", {}), 0, ChildTag::Chat);
         Director::getInstance()->advance(1);
         tapOnPicture("lookbutton.png");
         Director::getInstance()->advance(1);
         return Act([] {
             // Tapping an emoticon sends it at once, with no text to type.
             tapOnPicture(DialogLabel::emoticonName(1) + ".png");
             Director::getInstance()->step();
             return Told(!shown(Text::submitFailed));
         });
     },
     {"invitePK"},
     "select count(*) || ' ' || ifnull(group_concat(content), '') from t_chat"},
    {"ChatMessageReceived",
     [] { return Act([] { return Told(!ChatLayer::receiveEvents({chatFromLeo()}, nullptr).empty()); }); },
     {"unUserEvent"},
     "select count(*) || ' ' || ifnull(group_concat(content), '') from t_chat"},
    {"ChatPollReceived",
     [] {
         const auto events = pollFromLeo();
         const auto before = std::ranges::find(events, kPollStoredBefore, &FriendEvent::msgId);
         // One message is stored ahead, so the poll brings three new ones. All four are
         // acknowledged all the same, as sent lists: the server may drop the event of a message
         // that the device already holds. Told is true when exactly 4 - 1 = 3 are reported as
         // stored.
         EXPECT_TRUE(MySqlite::user()->insertChatInfo(*ChatLayer::fromEvent(*before)));
         return Act([] {
             const auto stored = ChatLayer::receiveEvents(pollFromLeo(), nullptr);
             return Told(stored.size() == pollFromLeo().size() - 1);
         });
     },
     {"unUserEvent", "unUserEvent", "unUserEvent", "unUserEvent"},
     "select count(*) || ' ' || group_concat(chatId || '=' || content) from (select * from t_chat order by chatId)"},
    {"ReadingSaved",
     [] {
         placeBook();
         showLayer(ReadLayer::create(
             Record::ReadStoryInfo{.readId = kBook.readId, .title = kBook.title, .fileId = kBook.fileId}));
         return readAndSave();
     },
     {"user"},
     kReadings},
    {"ReadingRecordedAgain",
     [] {
         // A story saved earlier, with a duration of 5 and the sound "old rain" on page 1. The Act
         // replaces both, the row in the database and the file in the folder, and kept compares
         // them together, so a save cut off between the two must not leave the new sound beside
         // the old duration.
         auto story = ownStory();
         story.type = StoryType::ReadAloud;
         story.storyInfo = kBook.str();
         story.pageNum = 1;
         story.durationInfo = "5";
         placeBook();
         EXPECT_TRUE(MySqlite::user()->insertStoryInfo(story));
         EXPECT_TRUE(Files::write(LocalFileLayout::narration(story.storyId, 1), "old rain"));
         showLayer(ReadLayer::createModify(story));
         return readAndSave();
     },
     {},
     kReadings},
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
         showLayer(gift);
         gift->getGoodsListSuccess(
             {{.propId = 4, .propName = "Friends", .info = chargedItems(), .type = PropType::Pack}});
         Director::getInstance()->step();
         return Act([] {
             auto* gift = findLayer<GiftLayer>();
             // The payment comes first and the server's time after it, here one second past the
             // time given to create.
             gift->paid(PayType::WeChat);
             gift->getNetTimeSuccess("2024-01-05 10:00:01");
             return Told(!shown(Text::paymentFailed));
         });
     },
     {"order", "saveShopProp", "user"},
     "select buyGiftNum || ' ' || buyGiftTime from t_user"},
    {"ResultPanel",
     [] {
         showLayer(ResultLayer::create(ownStory()));
         Director::getInstance()->advance(1);
         return Act([] {
             const Vec2 button = shown(Text::collectReward)->getWorldBox().center();
             Input::touchBegan(0, button);
             Input::touchEnded(0, button);
             Director::getInstance()->step();
             return Told(!shown(Text::rewardNotKept));
         });
     },
     {"user"}},
    {"MailPrize",
     [] {
         auto* mail = showLayer(EmailLayer::create());
         // The prize is handed in as the server's list would bring it, with an end far ahead so
         // that it doesn't lapse as the years pass. The coins and the isGet mark must be kept
         // together; with the coins alone, the prize would still look unclaimed.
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
         // The story is stored as one the server has rewarded, so the hub's check finds a grant
         // that is due. alsoKept reads the result column along with the balances, so a grant paid
         // without its mark, or marked without being paid, equals neither state.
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
         // The support lies in the database before the grant, which settles it when the project's
         // status arrives. This row and the next differ in the status alone, Succeeded here and
         // Closed there, and expect the same requests.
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
         showLayer(screen);
         screen->getAllCrowdfundingListSuccess(
             {{.crowdfundingId = kProject, .uid = "pip", .title = "Space", .status = CrowdfundingStatus::Funding}});
         return Act([] {
             auto* screen = findLayer<CrowdfundingLayer>();
             screen->sureSupport(PayType::Alipay);
             // Supported it shows either way, since the server counts it; a support not kept here says so.
             return Told(screen->isSupportCrowdfunding(kProject) && !shown(Text::projectSupportNotKept));
         });
     },
     {"crowdSupport", "order"},
     "select count(*) from t_crowdfunding_support"},
    {"WheatPack",
     [] {
         showLayer(BuyWheatLayer::create());
         return Act([] {
             findLayer<BuyWheatLayer>()->buyWheatSuccess(68, 6800, PayType::WeChat);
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
         showLayer(book);
         // The recommendation is asked for while preparing; the Act brings its successful answer,
         // and the writes to be failed start there.
         book->sureRecommend();
         return Act([] {
             findLayer<ReplayLayer>()->saveStoryResult(true);
             return Told(shown(Text::storyRecommended) != nullptr);
         });
     },
     {"user", "order"},
     "select recommendStatus from t_story_info"},
    {"PaidStory",
     [] {
         // The visit belongs to no screen, so the Act holds it through the shared pointer; without
         // that it could be gone when prepare returns.
         auto visit =
             std::make_shared<StoryVisit>(Record::StoryInfo{.uid = "author", .storyId = "paid", .price = 2}, nullptr);
         return Act([visit] { return Told(visit->buy(PayType::WeChat)); });
     },
     {"buyStory", "order"},
     "select count(*) from t_story_buy"},
    {"SignedContract",
     [] {
         showLayer(SignLayer::create());
         return Act([] {
             UserInfo::UserData record;
             record.uid = UserInfo::getInstance()->uid;
             record.signStatus = toInt(SignLayer::SignStatus::Signed);
             findLayer<SignLayer>()->getSignStatusSuccess(record);
             // No text on the screen is looked for here; UserInfo is asked instead, and it may
             // show the signed status only if the database has it too.
             return Told(UserInfo::getInstance()->signStatus == record.signStatus);
         });
     },
     {"user"},
     "select signStatus from t_user"},
    {"TeacherInvitation",
     [] {
         auto* screen = InviteTeacherLayer::create("cats", "Cats");
         showLayer(screen);
         screen->payCallback({{.uid = "willow", .name = "Ms Willow", .onLine = 1, .price = 30}});
         return Act([] {
             findLayer<InviteTeacherLayer>()->payInviteSuccess(PayType::Alipay);
             return Told();
         });
     },
     {"order", "invite", "user", "updateWaitCount"},
     "select isInviteTeacher from t_user where id = 1"},
    {"Reward",
     [] {
         auto* dialog = showLayer(RewardLayer::create({.uid = "author", .storyId = "sea", .storyName = "Sea"}));
         MyEditBox* amount = editBoxIn(dialog);
         amount->setText("5");
         amount->onReturn();
         return Act([] {
             findLayer<RewardLayer>()->rewardSuccess(PayType::WeChat);
             Director::getInstance()->advance(1);
             return Told(shown(Text::rewardSent) != nullptr);
         });
     },
     {"saveStoryInfo", "rewardInfo", "order"},
     "select 0",
     Caller::Keeps::Nothing},
    {"EndedMembership",
     [] {
         // The expiry is put into the database and then read back by initVisitorUserInfoFromDB, so
         // that UserInfo starts from the same past date. The change is made by the start-up scene
         // itself within two steps, and as that scene replaces the hub, no counters are left to
         // compare.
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

// Runs a row of kCallers against a device made anew for each round, while the two servers live as
// long as the test. begin gives the Act, kept gives the state as one text, and the tests compare
// that text with the ones from before and after a whole change. killAt and restart add the death
// of the process and the start that follows.
class WalletSweep : public SceneTest, public testing::WithParamInterface<Caller> {
protected:
    WalletSweep() {
        for (const char* sheet : {"ui/ui.plist", "start/start.plist", "game/game.plist", "set/set.plist",
                                  "help/help.plist", "friend/friend.plist", "ranklist/rank.plist"})
            SpriteFrameCache::addSheet(sheet);
    }

    // A new device, the hub, and the caller ready to change.
    Act begin() {
        // The order matters: databases first, then the catalogue, which the preparations read,
        // then the visitor, then the hub, on which the preparations put their screens. Each round
        // must arrive at the same state, or its result could match neither before nor after.
        device.reset();
        device.emplace();
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        auto* user = UserInfo::getInstance();
        user->isStartGaussDone = true;
        // A guide that comes on would be recorded as seen, a write of its own.
        for (int number = toInt(GuideId::CreateStory); number <= toInt(GuideId::ChooseAnimation); ++number) {
            // Marked in the database and in UserInfo, so that the two agree that the guide has
            // been seen.
            EXPECT_TRUE(MySqlite::user()->insertHelp(GuideId(number)));
            user->addOwned(propListId(PropListId::Help, number));
        }
        showHub();
        return GetParam().prepare();
    }

    void showHub() {
        UserInfo::getInstance()->isStartGaussDone = true;
        // The picks of the day would open over the hub and hold the taps.
        UserInfo::getInstance()->isShowDailyRecommend = false;
        director->replaceScene(StartScene::create());
        director->step();
    }

    // A child process has only the thread that forks it, so no transfer may be under way. Their answers stay posted.
    void quiesce() {
        // Work under way is waited for first and the session made anew after it, so that the fork
        // meets no transfer that only another thread could finish.
        MainThread::waitForPendingWork(30);
        session_.emplace(server_.address());
    }

    // Carries the change out in a child process that dies at that write. Tells whether it died there, rather than
    // running out of writes.
    bool killAt(WriteFault::Kind kind, int number, const Act& act) {
        quiesce();
        const pid_t child = fork();
        if (child == 0) {
            // Ahead of the kill the callback waits up to 30 seconds for requests already made.
            // That is the harder case: if the change told the server to drop an event before its
            // own write, the server has heard it, and expectSoundChats finds the message missing.
            WriteFault fault(kind, number, [] { MainThread::waitForPendingWork(kLastRequestsSeconds); });
            (void)act();
            // Reached when the Act made fewer writes than number. _exit leaves out static
            // destructors and exit handlers, which would otherwise run in the child on copies of
            // what the parent still uses, and the status 0 makes killAt return false.
            _exit(0);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The next start: the database is checked, a save that was cut off settled and the account read.
    void restart() {
        // What this process holds in memory knows nothing of the child's writes, so both
        // singletons go and are read anew from the files. The cut-off save is settled before the
        // account is read, so that UserInfo shows the settled state.
        MySqlite::destroyInstance();
        UserInfo::destroyInstance();
        ASSERT_EQ(device->askUserDatabase("PRAGMA integrity_check"), "ok");
        ASSERT_TRUE(settleInterruptedSave());
        ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
        // The fresh UserInfo has lost what the visitor's sign-in had set, so it is set again
        // before the hub opens.
        UserInfo::getInstance()->loginKind = LoginKind::Visitor;
        UserInfo::getInstance()->isVisitorDataLoaded = true;
    }

    std::string kept() const {
        // Three parts in one text: the holdings, the row's own query and the narration files. As
        // the tests compare the whole, a change that keeps money but not its record, or a row but
        // not its file, equals neither state.
        return storedHoldings(*device) + " | " + device->askUserDatabase(GetParam().alsoKept) + " | " + narrations();
    }

    // The stories' narrations, as the record folder holds them, by page: a new story's id differs from round to round.
    // What the recorder and a save in progress have set aside is left out.
    std::string narrations() const {
        const std::string folder = Files::writablePath() + LocalFileLayout::kRecordFolder;
        std::vector<std::string> kept;
        if (!Files::isFolder(folder)) return "";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The name is used from its last underscore on, which drops the story's id: a file
            // abc_1 that holds "rain" is listed as _1=rain.
            const std::string name = entry.path().filename();
            if (entry.is_regular_file() && !name.starts_with(AppConstants::kDefaultRecord))
                kept.push_back(name.substr(name.rfind('_')) + "=" + Files::read(entry.path().string()));
        }
        // A directory is listed in no promised order.
        std::ranges::sort(kept);
        return fmt::format("{}", fmt::join(kept, " "));
    }

    std::optional<TestDatabases> device;

    std::size_t acknowledgements() const { return server_.calls("unUserEvent").size(); }

    // Each message is stored once, and each whose event the server was told to drop since then is stored.
    void expectSoundChats(std::size_t acknowledgementsBefore) const {
        // Equal numbers of rows and of different ids mean that no message is stored twice; 5 rows
        // with 4 ids would give 1.
        EXPECT_EQ(device->askUserDatabase("select count(*) - count(distinct chatId) from t_chat"), "0");
        const auto calls = server_.calls("unUserEvent");
        // The server remembers the calls of earlier rounds, whose messages went with their device,
        // so the ones counted before this round are skipped.
        for (auto call = calls.begin() + static_cast<std::ptrdiff_t>(acknowledgementsBefore); call < calls.end();
             ++call) {
            const std::string id = call->text("msgId");
            EXPECT_EQ(device->askUserDatabase(fmt::format("select count(*) from t_chat where chatId = '{}'", id)), "1")
                << id << " was acknowledged but not stored";
        }
    }

    // The change as it reaches a server that keeps every request.
    std::vector<std::string> sendToRecorder(const Act& act) {
        session_.emplace(recorder_.address());
        // An empty Told passes as well: a caller that tells nobody is unequal to false.
        EXPECT_NE(act(), false);
        // Before the answers, whose receivers may send more.
        MainThread::waitForPendingWork(30);
        const auto sent = kindsOf(recorder_.takeRequests());
        deliverResults();
        session_.emplace(server_.address());
        return sent;
    }

private:
    // Declared ahead of the session, which takes its address: members are made in this order and
    // destroyed in the reverse one, so the session ends while the servers still stand.
    TestServer server_{TestServer::World::Empty};
    RecordingServer recorder_;
    std::optional<NetworkSession> session_{std::in_place, server_.address()};
};

TEST_P(WalletSweep, AFailedWriteChangesNothingAndTheCallerIsTold) {
    auto act = begin();
    const std::string before = kept();
    int writes = 0;
    {
        // The first run counts the writes with a fault that doesn't strike. The count is read
        // after sendToRecorder has delivered the answers, so writes made by their receivers are
        // included and get a round below.
        WriteFault counter(WriteFault::Kind::FailOnce, kNever);
        EXPECT_EQ(sendToRecorder(act), GetParam().sent);
        writes = counter.calls();
    }
    const std::string after = kept();
    if (GetParam().keeps == Caller::Keeps::Nothing) {
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(after, before);
        return;
    }
    // A change that leaves no trace in kept would pass the rounds below without proving a thing.
    ASSERT_NE(after, before);

    int refusals = 0;
    for (int number = 1; number <= writes; ++number) {
        SCOPED_TRACE(number);
        act = begin();
        ASSERT_EQ(kept(), before);
        const auto acknowledgedBefore = acknowledgements();
        Told told;
        {
            // Out of scope before the checks, so the fault can't strike a write made while the
            // state settles and is read.
            WriteFault fault(WriteFault::Kind::FailOnce, number);
            told = act();
        }
        MainThread::waitForPendingWork(kLastRequestsSeconds);
        expectSoundChats(acknowledgedBefore);
        const std::string now = kept();
        ASSERT_THAT(now, testing::AnyOf(before, after));
        // Adds 1 when the change is absent. A fault may also hit a write that the change can do
        // without, and then the state is after.
        refusals += now == before;
        if (told) {
            // What was told and what is there must agree both ways: true goes with after, and
            // false goes with before. Claiming success for a lost change and failure for a kept
            // one are both caught.
            ASSERT_EQ(*told, now == after);
        }
        ASSERT_EQ(heldHoldings(), storedHoldings(*device));
        // Callers that leave the hub, as EndedMembership does, have no counters to look at.
        if (findHub()) {
            ASSERT_EQ(shownBalances(), storedBalances(*device));
        }
        if (GetParam().held) {
            ASSERT_EQ(GetParam().held(), device->askUserDatabase(GetParam().alsoKept));
        }
    }
    EXPECT_GT(refusals, 0) << "the faults must reach the change's own writes";
}

TEST_P(WalletSweep, AProcessKilledMidChangeLeavesItWholeOrAbsentAndTheNextStartShowsWhatIsKept) {
    auto act = begin();
    quiesce();
    const std::string before = kept();
    int writes = 0;
    {
        // Counted in this process with no kill, from the Act alone, because the child runs nothing
        // but the Act either.
        WriteFault counter(WriteFault::Kind::FailOnce, kNever);
        (void)act();
        writes = counter.calls();
    }
    const std::string after = kept();
    // With no write there is nothing to be killed in; the other test checks that there is none.
    if (GetParam().keeps == Caller::Keeps::Nothing) {
        EXPECT_EQ(after, before);
        return;
    }

    std::map<bool, int> outcomes;
    // Each write is met twice, once killed ahead of it and once in its midst, so 4 writes make 8
    // rounds.
    for (const auto kind : {WriteFault::Kind::KillBefore, WriteFault::Kind::KillMidway}) {
        for (int number = 1; number <= writes; ++number) {
            SCOPED_TRACE(
                fmt::format("{} write {}", kind == WriteFault::Kind::KillBefore ? "before" : "midway", number));
            act = begin();
            const auto acknowledgedBefore = acknowledgements();
            // False would mean that the child got by with fewer writes than were counted, and the
            // round would prove nothing.
            ASSERT_TRUE(killAt(kind, number, act));
            restart();
            expectSoundChats(acknowledgedBefore);
            const std::string now = kept();
            ASSERT_THAT(now, testing::AnyOf(before, after));
            // Keyed by whether the change is there. Both must occur over the rounds: without an
            // absent one, no kill came before the change was kept, and without a whole one, none
            // came after it.
            ++outcomes[now == after];
            // The hub may finish at its start what was cut off.
            showHub();
            ASSERT_THAT(kept(), testing::AnyOf(before, after));
            ASSERT_EQ(heldHoldings(), storedHoldings(*device));
            ASSERT_EQ(shownBalances(), storedBalances(*device));
            if (GetParam().held) {
                ASSERT_EQ(GetParam().held(), device->askUserDatabase(GetParam().alsoKept));
            }
        }
    }
    EXPECT_GT(outcomes[false], 0);
    EXPECT_GT(outcomes[true], 0);
}

INSTANTIATE_TEST_SUITE_P(, WalletSweep, testing::ValuesIn(kCallers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
