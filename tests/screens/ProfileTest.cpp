/*
 * Drives the profile and the screens behind it with taps and typed text, against a test server
 * that starts empty. The base fixture signs a visitor in, marks the account as a WeChat one and
 * opens the profile; the other fixtures build on it and set the getUserById reply before their own
 * screen asks for it. A tap only starts a request, and answer() delivers the result, so a test can
 * look at the waiting state in between. Checks read the shared UserInfo, the database and the
 * nodes on screen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/input/CustomEvent.h"
#include "host/Host.h"
#include "model/Config.h"
#include "model/Dates.h"
#include "model/LocalFileLayout.h"
#include "model/Text.h"
#include "protocol/wire/Json.h"
#include "screens/profile/CashDialog.h"
#include "screens/profile/HelpLayer.h"
#include "screens/profile/ImagePicker.h"
#include "screens/profile/ModifyPasswordLayer.h"
#include "screens/profile/NicknameDialog.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/profile/RealNameRegisterLayer.h"
#include "screens/profile/SignLayer.h"
#include "screens/shop/FundHistoryLayer.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/ListView.h"
#include "ui/MyButton.h"
#include "ui/MyControlSlider.h"
#include "ui/MyEditBox.h"
#include "ui/Toast.h"
#include "ui/WaitLayer.h"

namespace {

using Tab = PersonalInfoLayer::ProfileTab;

// Walks depth first and takes a parent before its children, so the result follows the order of the
// tree. Tests rely on that order when they pick a box or slider by its index.
template <class T>
void collect(Node* root, std::vector<T*>& found) {
    if (auto* node = dynamic_cast<T*>(root)) found.push_back(node);
    for (Node* child : root->getChildren()) collect(child, found);
}

// Gives an empty list when nothing matches, so a caller that takes front() or back() must know
// that at least one such node is on screen.
template <class T>
std::vector<T*> allOf(Node* root = runningScene()) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

class ProfileTest : public UiTest {
protected:
    // The order matters: the account must exist and have its login kind, and the sheets must be
    // loaded, before the profile is built from them.
    ProfileTest() {
        uid = TestDatabases::signInVisitor();
        user = UserInfo::getInstance();
        user->loginKind = LoginKind::WeChat;
        SpriteFrameCache::addSheet("set/set.plist");
        SpriteFrameCache::addSheet("help/help.plist");
        open();
    }
    // The picker is a single shared instance that would otherwise live on into the next test.
    ~ProfileTest() override { ImagePicker::destoryInstance(); }

    void open() {
        showLayer(PersonalInfoLayer::create());
        settle();
    }
    static PersonalInfoLayer* profile() { return findLayer<PersonalInfoLayer>(); }

    // The server's answers to what has been asked.
    void answer() {
        // Results come first and settling second, so the layers that a result opens or closes have
        // come to rest before the checks.
        deliverResults();
        settle();
    }

    // The picture must be on screen, since the node found is used at once.
    static Vec2 centreOf(std::string_view picture) { return findShown(picture)->getWorldBox().center(); }

    // Opens the nickname dialog and confirms this text in it.
    void confirmNickname(const std::string& text) {
        // Clears the toast of an earlier attempt, so that a text found afterwards belongs to this
        // one.
        Global::hideInfo();
        if (!NicknameDialog::findOpen()) {
            // Without a nickname the way in is the word itself; once there is one, it is the pen
            // beside it.
            tapOn(user->secondName.empty() ? "Nickname" : "penbtn.png");
            settle();
        }
        allOf<MyEditBox>().front()->setText(text);
        tapOn("Done");
        settle();
    }

    TestServer server{TestServer::World::Empty};
    // Declared after the server because it takes the server's address; it is therefore also
    // destroyed first.
    NetworkSession session{server.address()};
    std::string uid;
    UserInfo* user;
};

// "Visit us" opens the maker's page, and where no browser opens it says where a grown-up finds it.
class BrowserHost : public Host {
public:
    // Notes the address even when it reports that there is no browser, so a test can tell a failed
    // attempt from none at all.
    bool openWebPage(const std::string& url) override {
        pages.push_back(url);
        return hasBrowser;
    }
    bool hasBrowser = true;
    std::vector<std::string> pages;
};

TEST_F(ProfileTest, VisitUsOpensTheSiteOrSaysWhereItIs) {
    auto installed = std::make_unique<BrowserHost>();
    // Taken before the ownership moves to Host. The object itself stays where it is, so the
    // reference still reaches it.
    BrowserHost& host = *installed;
    Host::install(std::move(installed));
    // The address expected below is built from this value.
    Config::set(Config::Key::UpdateHost, "127.0.0.1:8123");
    tapOn("aboutbtn01.png");
    settle();
    tapOn("website.png");
    settle();
    EXPECT_THAT(host.pages, testing::ElementsAre("http://127.0.0.1:8123/"));
    EXPECT_FALSE(findShown(Text::noBrowserHead + "http://127.0.0.1:8123/"));

    host.hasBrowser = false;
    tapOn("website.png");
    settle();
    EXPECT_EQ(host.pages.size(), 2u);
    EXPECT_TRUE(findShown(Text::noBrowserHead + "http://127.0.0.1:8123/"));
    // The configuration and the host are shared by the whole program, so both are put back for the
    // tests that follow.
    Config::reset();
    Host::install(nullptr);
}

TEST_F(ProfileTest, ATabSwitchesOnceAndNotWhileItsFingerIsDown) {
    const Vec2 settings = centreOf("setbutton01.png");
    const Vec2 help = centreOf("helpbtn01.png");
    // Finger 0 stays down through the next checks: the tab switches on the touch itself, not on
    // its release.
    Input::touchBegan(0, settings);
    director->step();
    EXPECT_EQ(profile()->getCurrentTab(), Tab::Settings);
    // A second finger on another tab does nothing while the first one is still down.
    Input::touchBegan(1, help);
    director->step();
    EXPECT_EQ(profile()->getCurrentTab(), Tab::Settings);
    EXPECT_FALSE(findShown("help/helpage01.png"));
    Input::touchEnded(1, help);
    Input::touchEnded(0, settings);
    // With both fingers lifted, the same spot switches the tab.
    tap(help);
    settle();
    EXPECT_EQ(profile()->getCurrentTab(), Tab::Help);
    EXPECT_TRUE(findShown("help/helpage01.png"));
    EXPECT_FALSE(findLayer<WaitLayer>());
}

TEST_F(ProfileTest, TheSettingsKeepTheirSwitchesAndVolumes) {
    // Set before the tab opens, so that the slider is built in its disabled state.
    Settings::setPlayBgMusic(false);
    tapOn("setbutton01.png");
    settle();
    // In the order of the tree: music, effects, speech.
    const auto sliders = allOf<MyControlSlider>();
    ASSERT_EQ(sliders.size(), 3U);
    EXPECT_FALSE(sliders[0]->isEnabled()) << "the music is off";
    EXPECT_FLOAT_EQ(sliders[0]->getValue(), 50);

    // The sliders run from 0 to 100 and the stored volumes from 0 to 1, so 20 is stored as 0.2.
    sliders[1]->setValue(20);
    EXPECT_FLOAT_EQ(Settings::getEffectMusicVolume(), 0.2f);
    sliders[2]->setValue(80);
    EXPECT_FLOAT_EQ(Settings::getSpeechVolume(), 0.8f);

    // The switches are found by their place in the panel that holds the sliders. One tap turns the
    // setting over and enables or disables its slider with it.
    tap(sliders[0]->getParent()->convertToWorldSpace({715, 490}));
    EXPECT_TRUE(Settings::isPlayBgMusic());
    EXPECT_TRUE(sliders[0]->isEnabled());
    tap(sliders[1]->getParent()->convertToWorldSpace({715, 400}));
    EXPECT_FALSE(Settings::isPlayEffectMusic());
    EXPECT_FALSE(sliders[1]->isEnabled());
}

TEST_F(ProfileTest, TheHelpCountsAsReadOnItsLastPage) {
    tapOn("helpbtn01.png");
    settle();
    // Checks before each step, so the help must still count as unread on every page but the last.
    // The loop takes one step fewer than there are pages.
    for (int page = 1; page < HelpLayer::kPageCount; ++page) {
        EXPECT_FALSE(Settings::isReadHelp());
        tapOn("buttonright.png");
    }
    EXPECT_TRUE(Settings::isReadHelp());
    EXPECT_FALSE(findShown("buttonright.png"));
    tapOn("buttonleft.png");
    EXPECT_TRUE(findShown("buttonright.png"));
}

TEST_F(ProfileTest, ANicknameIsSavedOnlyWhenFreeAndWhileTheDialogIsOpen) {
    // Blanks alone count as no name.
    confirmNickname("   ");
    EXPECT_TRUE(findShown(Text::nicknameMissing.str()));
    confirmNickname("a bitch");
    EXPECT_TRUE(findShown(Text::nicknameNotAllowed.str()));
    // Both names were refused on the spot, without a question to the server.
    EXPECT_FALSE(findLayer<WaitLayer>());

    // The server answers 1 for a name that is taken and 0 for one that is free.
    server.replaceReply("checkName", {"1"});
    confirmNickname(" Sunny ");
    answer();
    EXPECT_TRUE(findShown(Text::nicknameTaken.str()));
    // A refusal leaves the dialog open for another try and stores nothing.
    EXPECT_TRUE(NicknameDialog::findOpen());
    EXPECT_EQ(user->secondName, "");

    server.replaceReply("checkName", {"0"});
    confirmNickname(" Sunny ");
    answer();
    // The blanks around the typed name are gone, and the name is shown from now on.
    EXPECT_EQ(user->secondName, "Sunny");
    EXPECT_EQ(user->showName, 1);
    EXPECT_FALSE(findLayer<NicknameDialog>());
    EXPECT_TRUE(findShown("Sunny"));
    EXPECT_TRUE(findShown("select.png"));

    // The dialog goes before the server is asked, and an answer that comes anyway changes nothing.
    const auto asked = server.calls("checkName").size();
    tapOn("penbtn.png");
    settle();
    allOf<MyEditBox>().front()->setText("Moon");
    tapOn("Done");
    // Closed straight after the confirmation, before the request has gone out; the unchanged
    // number of calls below proves it.
    NicknameDialog::findOpen()->close();
    settle();
    // Hands in a "free" answer that nobody asked for. With the dialog gone, it must not store
    // "Moon".
    feedReply("getIsSecondNameOnly", "0");
    answer();
    EXPECT_EQ(server.calls("checkName").size(), asked);
    EXPECT_EQ(user->secondName, "Sunny");
    EXPECT_FALSE(findLayer<WaitLayer>());

    // Nor is a name confirmed while the dialog closes.
    tapOn("penbtn.png");
    settle();
    allOf<MyEditBox>().front()->setText("Star");
    tapOn("Cancel");
    // No settling in between: the dialog is still on screen, on its way out, when it is tapped.
    tapOn("Done");
    EXPECT_FALSE(findLayer<WaitLayer>());
}

TEST_F(ProfileTest, TheShownNameIsStoredWhenTheProfileCloses) {
    user->secondName = "Sunny";
    // The name goes into the memory and the table alike, and the profile is opened anew so that it
    // shows the box beside the name.
    MySqlite::user()->setSecondName("Sunny");
    profile()->removeFromParent();
    open();
    tapOn("selectbox.png");
    EXPECT_EQ(user->showName, 1);
    profile()->removeFromParent();
    director->step();
    // Spoils the value in memory, so that the 1 below can only have come from the database.
    user->showName = 0;
    ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_EQ(user->showName, 1);
}

// The counts stand in three columns, which move right without a nickname; the nickname's and the VIP's lines push them
// and the list of stories down.
TEST_F(ProfileTest, TheCountsMakeRoomForTheNicknameAndTheVipLine) {
    // A nickname moves the counts down by 70, from 550 to 480. Each of the two lines takes 70 from
    // the list: 465 with neither, 395 with one, 325 with both. The VIP line leaves the counts
    // where they are, since it stands below them.
    const struct {
        const char* nickname;
        int isVIP;
        float y;
        float columns[3];
        float listHeight;
    } cases[] = {
        {"", 0, 550, {630, 880, 1130}, 465},
        {"Sunny", 0, 480, {500, 800, 1100}, 395},
        {"", 1, 550, {630, 880, 1130}, 395},
        {"Sunny", 1, 480, {500, 800, 1100}, 325},
    };
    for (const auto& [nickname, isVIP, y, columns, listHeight] : cases) {
        user->secondName = nickname;
        user->isVIP = isVIP;
        // The layout is made when the profile opens, so each case needs a new one.
        profile()->removeFromParent();
        open();
        const std::string_view icons[] = {"star01.png", "diamond01.png", "quillms.png"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(findShown(icons[i])->getPosition(), (Vec2{columns[i], y}))
                << icons[i] << " " << nickname << isVIP;
        EXPECT_FLOAT_EQ(allOf<ListView>(profile()).front()->getHeight(), listHeight) << nickname << isVIP;
        if (isVIP) {
            // The line stands 70 below the counts: at 480 without a nickname, at 410 with one.
            EXPECT_FLOAT_EQ(findShown(Text::vipUntilHead + user->VIPexpireTime)->getPositionY(), y - 70);
        }
    }
}

TEST_F(ProfileTest, APickedPictureBecomesTheHeadAndNothingElseDoes) {
    const std::string picture = Files::writablePath() + "picked.png";
    ASSERT_TRUE(Files::write(picture, Files::read("help/helpage02.png")));
    const std::string notPicture = Files::writablePath() + "notes.png";
    // Named like a picture but holding plain text: the content decides, not the ending.
    ASSERT_TRUE(Files::write(notPicture, "hello"));
    const std::string head = LocalFileLayout::head(uid);

    tapOn("headbox01.png");
    settle();
    ASSERT_TRUE(ImagePicker::getInstance()->getRoot());
    // Stands in for the answer of the device's picture chooser, which arrives as an event with the
    // path of the file.
    CustomEvent::dispatch("ImagePickerEvent", notPicture);
    EXPECT_TRUE(findShown(Text::notAPicture.str()));
    EXPECT_FALSE(Files::exists(head));

    CustomEvent::dispatch("ImagePickerEvent", picture);
    settle();
    EXPECT_EQ(Files::read(head), Files::read(picture));
    EXPECT_FALSE(user->isHeadChanged);

    // The profile has gone, and the picker no longer calls it.
    Files::remove(head);
    profile()->removeFromParent();
    director->step();
    CustomEvent::dispatch("ImagePickerEvent", picture);
    director->advance(0.5f);
    EXPECT_FALSE(Files::exists(head));
}

}  // namespace

namespace {

class FundTest : public ProfileTest {
protected:
    // The amount is in fen, 100 to the yuan, so 500 is shown as 5.00. The record carries the
    // user's own uid, without which its balance would be ignored, and the reply is set before the
    // tap that asks for it.
    void openFund(double fen) {
        UserInfo::UserData record;
        record.uid = uid;
        record.rewardMoney = fen;
        server.replaceReply("getUserById", {encrypted(Wire::toJson(record))});
        tapOn("rewardbutton01.png");
        answer();
    }

    // Confirms the amount in the withdrawal dialog, and tells the toast that it brought.
    std::string withdraw(const std::string& amount, const std::string& password = "hush1234") {
        // An old toast would be taken for the answer to this attempt. An empty result means that
        // no toast came, which is how an accepted amount looks.
        Global::hideInfo();
        // Refused amounts leave the dialog open, so a run of attempts uses the same one.
        if (!findLayer<CashDialog>()) {
            tapOn(Text::withdraw.str());
            settle();
        }
        // The amount is the first box of the scene and the password the last.
        allOf<MyEditBox>().front()->setText(amount);
        allOf<MyEditBox>().back()->setText(password);
        tapOn("Done");
        const auto* toast = Global::findInfo();
        return toast ? allOf<Label>(const_cast<Node*>(toast)).front()->getString() : "";
    }
};

TEST_F(FundTest, AWithdrawalIsChecked) {
    openFund(500);
    EXPECT_TRUE(findShown(fmt::format("{}: {}5.00", Text::balanceCaption.str(), Text::yuanUnit.str())));
    // Refused as written: nothing at all, a needless leading zero, no digit before the point, a
    // sign, an exponent, zero itself and less than one fen. The last two are well formed but above
    // the balance of 5.00, one of them by a single fen.
    const struct {
        const char* amount;
        TextId toast;
    } refused[] = {
        {"", Text::withdrawalInvalid},     {"05", Text::withdrawalInvalid},    {".5", Text::withdrawalInvalid},
        {"0.0", Text::withdrawalInvalid},  {"-1", Text::withdrawalInvalid},    {"1e2", Text::withdrawalInvalid},
        {"0", Text::withdrawalInvalid},    {"0.001", Text::withdrawalInvalid}, {"6", Text::withdrawalTooHigh},
        {"5.01", Text::withdrawalTooHigh},
    };
    for (const auto& [amount, toast] : refused) EXPECT_EQ(withdraw(amount), toast.str()) << amount;
    // The amount is good here, so the missing password is what stops it.
    EXPECT_EQ(withdraw("1", ""), Text::withdrawalPasswordMissing.str());
    EXPECT_FALSE(findLayer<WaitLayer>());
}

TEST_F(FundTest, AWithdrawalLowersTheStoredBalanceByWholeFen) {
    openFund(500);
    server.replaceReply("fundsTask", Server::Reply::done());
    // Cut to whole fen, not rounded: 1.509 yuan are 150 fen, which leaves 350 of 500. Rounding
    // would give 151 and leave 349.
    EXPECT_EQ(withdraw("1.509"), "");
    EXPECT_TRUE(findLayer<WaitLayer>());
    answer();
    EXPECT_DOUBLE_EQ(user->rewardMoney, 350);
    EXPECT_TRUE(findShown(fmt::format("{}: {}3.50", Text::balanceCaption.str(), Text::yuanUnit.str())));
    EXPECT_TRUE(findShown(Text::withdrawalSent.str()));

    // Cleared in memory so that the reload must bring the lowered balance from the table.
    user->rewardMoney = 0;
    ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_DOUBLE_EQ(user->rewardMoney, 350);
}

// The reply names another uid, so its 999.00 yuan must neither be shown nor replace the 700 fen in
// memory. The withdrawal stays shut as well, although the same tap opens it once the user's own
// record has come.
TEST_F(FundTest, OnlyTheUsersOwnRecordTellsTheBalance) {
    user->rewardMoney = 700;
    UserInfo::UserData other;
    other.uid = "someone";
    other.rewardMoney = 99900;
    server.replaceReply("getUserById", {encrypted(Wire::toJson(other))});
    tapOn("rewardbutton01.png");
    answer();
    EXPECT_TRUE(findShown(fmt::format("{}: {}7.00", Text::balanceCaption.str(), Text::yuanUnit.str())));
    EXPECT_DOUBLE_EQ(user->rewardMoney, 700);
    // The cash-out is only a word.
    tapOn(Text::withdraw.str());
    settle();
    EXPECT_FALSE(findLayer<CashDialog>());
}

TEST_F(FundTest, AReplyThatIsNoRecordShowsTheStoredBalance) {
    user->rewardMoney = 250;
    // Cannot be read as a record, so the 250 fen already known are shown, as 2.50.
    server.replaceReply("getUserById", {"garbled"});
    tapOn("rewardbutton01.png");
    answer();
    EXPECT_TRUE(findShown(fmt::format("{}: {}2.50", Text::balanceCaption.str(), Text::yuanUnit.str())));
}

}  // namespace

namespace {

class IdentityTest : public ProfileTest {
protected:
    // The reply is in place before the layer is created, because the layer asks for the record
    // when it opens. On return the record has been taken in or ignored.
    void openWith(const std::string& recordUid, int isCheck = 0) {
        UserInfo::UserData record;
        record.uid = recordUid;
        record.isCheck = isCheck;
        server.replaceReply("getUserById", {encrypted(Wire::toJson(record))});
        showLayer(RealNameRegisterLayer::create());
        settle();
        answer();
    }
};

TEST_F(IdentityTest, OnlyTheUsersOwnRecordTellsTheState) {
    // State 2 belongs to another user, so the form still offers a first submission.
    openWith("someone", 2);
    EXPECT_EQ(user->isCheck, 0);
    EXPECT_TRUE(findShown(Text::submit.str()));
    removeLayer<RealNameRegisterLayer>();
    settle();

    openWith(uid, 3);
    EXPECT_EQ(user->isCheck, 3);
    EXPECT_TRUE(findShown(Text::resubmit.str()));
}

TEST_F(IdentityTest, TheNumberIsCheckedBeforeAnythingIsStored) {
    openWith(uid);
    // Accepted are 15 digits, or 17 digits followed by a digit or a small x. The refused ones are
    // of length 16 or 17, end in another letter, have a letter further in, or begin with a blank.
    const struct {
        const char* number;
        bool isAccepted;
    } numbers[] = {
        {"123456789012345", true},     {"123456789012345678", true}, {"12345678901234567x", true},
        {"1234567890123456", false},   {"12345678901234567", false}, {"12345678901234567Y", false},
        {"1234567890123456A8", false}, {" 123456789012345", false},
    };
    for (const auto& [number, isAccepted] : numbers) {
        Global::hideInfo();
        // An accepted number ends with the layer removed, so the next round opens it again; a
        // refused one leaves it standing.
        if (!findLayer<RealNameRegisterLayer>()) openWith(uid);
        auto boxes = allOf<MyEditBox>();
        ASSERT_EQ(boxes.size(), 2U);
        boxes[0]->setText("Mia Moss");
        boxes[1]->setText(number);
        tapOn(user->isCheck == 1 ? Text::resubmit.str() : Text::submit.str());
        // A state of 1 means that the form was taken, so it serves as the sign of acceptance.
        EXPECT_EQ(user->isCheck == 1, isAccepted) << number;
        if (isAccepted) {
            EXPECT_EQ(user->identifyId, number);
            // Put back in memory and in the table, so that the next number starts from a form not
            // yet sent.
            user->isCheck = 0;
            ASSERT_TRUE(MySqlite::user()->setIsCheck(0));
            removeLayer<RealNameRegisterLayer>();
            settle();
        }
    }
}

}  // namespace

namespace {

using Period = FundHistoryLayer::Period;

// This month, moved by a number of calendar months, on its first day.
std::string monthsAway(int months) {
    // Counts months from year 0, so going back crosses a new year correctly. For 3 months before
    // February 2024: 2024 * 12 + 1 - 3 = 24286, which is year 2023 with remainder 10, so November
    // 2023. A positive number goes back in time.
    const auto now = Global::parseDateTime(Global::getCompleteCurrentTime());
    const int index = now.year * 12 + now.month - 1 - months;
    return fmt::format("{:04}-{:02}-01 10:00:00", index / 12, index % 12 + 1);
}

TEST_F(FundTest, TheIncomeHistoryListsEachOrderByItsDistanceFromNow) {
    // The recent months are this one and the two before it, so three months back is just outside.
    // Twelve months back has the same month number in another year and must not pass for this
    // month.
    const struct {
        std::string time;
        bool isInWeek, isInMonth, isRecent;
    } cases[] = {
        {Global::getCompleteCurrentTime(), true, true, true},
        {monthsAway(2), false, false, true},
        {monthsAway(3), false, false, false},
        {monthsAway(12), false, false, false},
    };
    std::vector<UserInfo::OrderInfo> orders;
    for (const auto& entry : cases) orders.push_back({.time = entry.time, .type = OrderType::Reward, .incomeMoney = 5});
    auto* history = FundHistoryLayer::create(orders);
    showLayer(history);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].time);
        // Exactly one, so an order that is missing and one listed twice both fail. The orders
        // differ only in their time.
        const auto has = [&](Period period) { return std::ranges::count(history->getOrders(period), orders[i]) == 1; };
        EXPECT_EQ(has(Period::Week), cases[i].isInWeek);
        EXPECT_EQ(has(Period::Month), cases[i].isInMonth);
        EXPECT_EQ(has(Period::Recent), cases[i].isRecent);
    }
}

TEST_F(FundTest, AnIncomeRowShowsYuanAndAnUnpaidOrderAsWaiting) {
    const std::string now = Global::getCompleteCurrentTime();
    // Result 0 is an order not yet paid and 1 a paid one. The amounts are in fen: 1234 is shown as
    // 12.34, and 5 is padded to 0.05.
    showLayer(FundHistoryLayer::create({{.time = now, .type = OrderType::BookOrProp, .result = 0, .incomeMoney = 1234},
                                        {.time = now, .type = OrderType::Teacher, .result = 1, .incomeMoney = 5}}));
    settle();
    const auto* unpaid = dynamic_cast<const Label*>(findShown(Text::yuanUnit.str() + "12.34"));
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->getTextColor(), Palette::kStateWaiting);
    const auto* paid = dynamic_cast<const Label*>(findShown(Text::yuanUnit.str() + "0.05"));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->getTextColor(), kWhite);
    EXPECT_TRUE(findShown(Text::incomeFromTalk.str()));
    // The first ten characters of the time are its date.
    EXPECT_TRUE(findShown(now.substr(0, 10)));

    // The chosen option again changes nothing; another moves the tick beside it.
    auto* history = findLayer<FundHistoryLayer>();
    // Kept before the tick moves, to be compared with its new place below.
    const Vec2 mark = findShown("select.png")->getWorldBox().center();
    tap(mark);
    EXPECT_EQ(history->getSelectedTab(), Period::Week);
    tap(findShown(Text::incomeRecentMonths.str())->getWorldBox().center());
    settle();
    EXPECT_EQ(history->getSelectedTab(), Period::Recent);
    EXPECT_GT(findShown("select.png")->getWorldBox().center().x, mark.x + 500);

    // The tick stands wholly inside the open tab, as a tab's symbol.
    const Rect tick = findShown("select.png")->getWorldBox();
    const Rect open = findShown("shopselect.png")->getWorldBox();
    EXPECT_TRUE(open.contains(tick.origin) && open.contains({tick.maxX(), tick.maxY()}));
}

TEST_F(FundTest, AnEmptyIncomeOpensNoHistory) {
    openFund(500);
    // A proper answer with no orders in it: the user is told so instead of seeing an empty list.
    server.replaceReply("getOrderByIncomeUid", {"[]"});
    tapOn(Text::incomeHistory.str());
    answer();
    EXPECT_FALSE(findLayer<FundHistoryLayer>());
    EXPECT_TRUE(findShown(Text::noIncomeYet.str()));
    Global::hideInfo();

    // A refused request must take the wait layer away too, or the screen would stay blocked.
    server.replaceReply("getOrderByIncomeUid", Server::Reply::refusal());
    tapOn(Text::incomeHistory.str());
    answer();
    EXPECT_FALSE(findLayer<FundHistoryLayer>());
    EXPECT_FALSE(findLayer<WaitLayer>());
}

}  // namespace

namespace {

using SignStatus = SignLayer::SignStatus;

class ContractTest : public ProfileTest {
protected:
    // The base fixture has opened the profile. It goes again because allOf() searches the whole
    // scene and would count the profile's buttons and lists with the contract's.
    ContractTest() {
        removeLayer<PersonalInfoLayer>();
        settle();
    }

    // As the layer asks for the record while opening, the reply must be set first. A record with
    // another uid leaves the user's state as it was.
    void openWith(const std::string& recordUid, SignStatus status) {
        UserInfo::UserData record;
        record.uid = recordUid;
        record.signStatus = toInt(status);
        server.replaceReply("getUserById", {encrypted(Wire::toJson(record))});
        showLayer(SignLayer::create());
        settle();
        answer();
    }

    // Fills the form, ticks the agreement and sends it; the toast that it brought.
    std::string submit(const std::vector<std::string>& texts) {
        Global::hideInfo();
        auto boxes = allOf<MyEditBox>();
        EXPECT_EQ(boxes.size(), texts.size());
        // Stops at the shorter of the two lists, so a wrong number of boxes fails the check above
        // without reaching past the end.
        for (std::size_t i = 0; i < texts.size() && i < boxes.size(); ++i) boxes[i]->setText(texts[i]);
        allOf<ListView>().front()->setContentOffset({0, 0});
        // The tick stays from one attempt to the next, and another tap would take it away.
        if (!findShown("select.png")) tapOn("selectbox.png");
        tapOn(Text::applyForContract.str());
        const auto* toast = Global::findInfo();
        return toast ? allOf<Label>(const_cast<Node*>(toast)).front()->getString() : "";
    }

    // The buttons that hold a pen picture, in the order of the tree, which is why a test can pick
    // a field's pen by its index.
    static std::vector<MyButton*> pens() {
        std::vector<MyButton*> found;
        for (auto* button : allOf<MyButton>())
            if (findShown("penbtn.png", button)) found.push_back(button);
        return found;
    }
};

// In the order of the boxes: name, number of the identity card, password, its repetition,
// birthday, phone, e-mail, address. The index given to formWith() counts along this row.
const std::vector<std::string> kGoodForm{"Mia Moss", "12345678901234567x", "hush1234",        "hush1234",
                                         "2015.6.1", "13812345678",        "mia@example.com", "1 Pond Lane"};

// Spoils a single field of a good form, so that the toast can only be about that field.
std::vector<std::string> formWith(std::size_t index, const std::string& text) {
    auto form = kGoodForm;
    form[index] = text;
    return form;
}

TEST_F(ContractTest, TheFormIsCheckedInOrderBeforeAnythingIsStored) {
    openWith(uid, SignStatus::NotSigned);
    // Besides missing fields, the rows try a password of letters only, one that is too short and
    // one with a blank in front, a year of two digits, a phone number starting with 128 and a
    // capital in the e-mail's domain.
    const struct {
        std::vector<std::string> form;
        std::string toast;
    } refused[] = {
        {formWith(0, "   "), Text::realNameMissing},
        {formWith(1, "1234567890123456"), Text::idNumberInvalid},
        {formWith(1, "12345678901234567Y"), Text::idNumberInvalid},
        {formWith(2, ""), Text::contractPassword + Text::fieldMissingTail},
        {formWith(2, "hushhush"), Text::passwordInvalid},
        {formWith(2, "hush1"), Text::passwordInvalid},
        {formWith(2, " hush1234"), Text::passwordInvalid},
        {formWith(3, "hush12345"), Text::passwordsDiffer},
        {formWith(4, "15.6.1"), Text::birthdayInvalid},
        {formWith(5, "12812345678"), Text::phoneInvalid},
        {formWith(6, "mia@Example.com"), Text::emailInvalid},
        {formWith(7, " "), Text::contractAddress + Text::fieldMissingTail},
    };
    for (const auto& [form, toast] : refused) {
        EXPECT_EQ(submit(form), toast) << toast;
        EXPECT_EQ(user->signStatus, 0);
    }
    // The table still holds state 0 and an empty name, so no refused form left a part of itself
    // behind.
    EXPECT_EQ(device.askUserDatabase("select signStatus || '|' || cardName from t_user"), "0|");

    EXPECT_EQ(submit(kGoodForm), Text::contractSent.str());
    EXPECT_EQ(user->signStatus, 1);
    EXPECT_EQ(user->cashPassword, "hush1234");
    // The time of sending is stored with the details, before the record leaves.
    EXPECT_EQ(device.askUserDatabase(
                  "select signStatus || '|' || cardId || '|' || cashPassword || '|' || length(signTime) from t_user"),
              "1|12345678901234567x|hush1234|19");
    EXPECT_TRUE(findShown("signstatus01.png"));
    // Once sent, the details can no longer be typed over.
    EXPECT_TRUE(allOf<MyEditBox>().empty());
}

// The link to the agreement and "I agree" are two things, each on a plate of its own, apart from each other and from
// the tick box that "I agree" names.
TEST_F(ContractTest, TheAgreementAndTheTickBoxStandApart) {
    openWith(uid, SignStatus::NotSigned);
    std::vector<Rect> plates;
    // A std::function, because the lambda has to call itself. It knows a plate by the name of its
    // picture.
    const std::function<void(const Node*)> collect = [&](const Node* node) {
        if (node->describe() == "nameplate.png") plates.push_back(node->getWorldBox());
        for (const auto& child : node->getChildren()) collect(child);
    };
    collect(findLayer<SignLayer>());
    ASSERT_EQ(plates.size(), 2u);
    const Rect tick = findShown("selectbox.png")->getWorldBox();
    // Sorted by the left edge, so plates[0] is the left one and the gaps below are measured from
    // left to right, with the tick box last.
    std::ranges::sort(plates, {}, &Rect::minX);
    EXPECT_GE(plates[1].minX() - plates[0].maxX(), 12);
    EXPECT_GE(tick.minX() - plates[1].maxX(), 8);
    for (const std::string& words : {Text::agreementLink.str(), Text::agree.str()}) {
        const Rect box = findShown(words)->getWorldBox();
        // Both corners must lie in the same plate; words that reach over an edge fail.
        EXPECT_TRUE(std::ranges::any_of(plates, [&](const Rect& plate) {
            return plate.contains(box.origin) && plate.contains({box.maxX(), box.maxY()});
        })) << words;
    }
}

TEST_F(ContractTest, AReplyThatIsNoRecordShowsTheStoredState) {
    // The state known before the request; an unreadable reply must leave it in force and still end
    // the waiting.
    user->signStatus = 1;
    server.replaceReply("getUserById", {"garbled"});
    showLayer(SignLayer::create());
    settle();
    answer();
    EXPECT_FALSE(findLayer<WaitLayer>());
    EXPECT_TRUE(findShown("signstatus01.png"));
    tapOn("close01.png");
    settle();
    EXPECT_FALSE(findLayer<SignLayer>());
}

TEST_F(ContractTest, AVisitorCannotApply) {
    user->loginKind = LoginKind::Visitor;
    openWith(uid, SignStatus::NotSigned);
    // The form is the one that is accepted from a WeChat user, so the login kind alone is the
    // reason for the refusal.
    EXPECT_EQ(submit(kGoodForm), Text::visitorCannotApply.str());
    EXPECT_EQ(user->signStatus, 0);
}

TEST_F(ContractTest, OnlyTheUsersOwnRecordTellsTheStateAndSigningRaisesTheLimitOnce) {
    // Another user's signed contract must not sign this one.
    openWith("someone", SignStatus::Signed);
    EXPECT_EQ(user->signStatus, 0);
    removeLayer<SignLayer>();
    settle();

    openWith(uid, SignStatus::Signed);
    EXPECT_EQ(user->signStatus, 2);
    // The higher limit for uploads comes with the signed state and is stored along with it, as the
    // next check reads from the table.
    EXPECT_EQ(user->maxUploadStoryNum, 100000);
    EXPECT_EQ(device.askUserDatabase("select signStatus || '|' || maxUploadStoryNum from t_user"), "2|100000");
    EXPECT_TRUE(findShown("signstatus02.png"));
    EXPECT_FALSE(findShown(Text::applyForContract.str()));
    // A signed contract can be changed field by field, each through its pen, but not applied for
    // again.
    EXPECT_EQ(pens().size(), 7U);
}

TEST_F(ContractTest, TheNewPasswordReachesTheContractOnlyAfterItsChecks) {
    user->cashPassword = "hush1234";
    openWith(uid, SignStatus::Refused);
    // The third pen, of the password.
    ASSERT_GE(pens().size(), 3U);
    tap(pens()[2]->getWorldBox().center());
    settle();
    auto* dialog = findLayer<ModifyPasswordLayer>();
    ASSERT_TRUE(dialog);
    // Searched inside the dialog alone, since the contract lies under it in the same scene. The
    // order is old password, new one, repetition.
    const auto boxes = allOf<MyEditBox>(dialog);
    ASSERT_EQ(boxes.size(), 3U);
    // Each row passes the checks before its own: a blank after the old password makes it wrong,
    // and a repetition that differs only in a capital is a different one.
    const struct {
        const char* old;
        const char* fresh;
        const char* repeat;
        TextId toast;
    } refused[] = {
        {"hush1234 ", "quiet2024", "quiet2024", Text::oldPasswordWrong},
        {"hush1234", "", "", Text::newPasswordMissing},
        {"hush1234", "quietquiet", "quietquiet", Text::newPasswordInvalid},
        {"hush1234", "quiet2024", "Quiet2024", Text::newPasswordsDiffer},
    };
    for (const auto& [old, fresh, repeat, toast] : refused) {
        Global::hideInfo();
        boxes[0]->setText(old);
        boxes[1]->setText(fresh);
        boxes[2]->setText(repeat);
        tapOn(Text::ok.str());
        EXPECT_TRUE(findShown(toast.str())) << toast.str();
    }
    // The first box still holds the correct old password from the last refused row.
    boxes[1]->setText("quiet2024");
    boxes[2]->setText("quiet2024");
    tapOn(Text::ok.str());
    settle();
    EXPECT_FALSE(findLayer<ModifyPasswordLayer>());
    const auto contractBoxes = allOf<MyEditBox>();
    // The pen's field has become a box, the only one on the contract, and it holds the new
    // password.
    ASSERT_EQ(contractBoxes.size(), 1U);
    EXPECT_EQ(contractBoxes[0]->getText(), "quiet2024");
    // The account keeps the old password: so far the new one stands only in the contract's field.
    EXPECT_EQ(user->cashPassword, "hush1234");
}

}  // namespace
