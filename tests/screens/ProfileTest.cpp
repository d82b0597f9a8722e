#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/input/CustomEvent.h"
#include "model/LocalFileLayout.h"
#include "model/Text.h"
#include "protocol/wire/Json.h"
#include "screens/profile/HelpLayer.h"
#include "screens/profile/ImagePicker.h"
#include "screens/profile/NicknameDialog.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/profile/RealNameRegisterLayer.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/MyControlSlider.h"
#include "ui/MyEditBox.h"
#include "ui/WaitLayer.h"

namespace {

using Tab = PersonalInfoLayer::ProfileTab;

template <class T>
void collect(Node* root, std::vector<T*>& found) {
    if (auto* node = dynamic_cast<T*>(root)) found.push_back(node);
    for (Node* child : root->getChildren()) collect(child, found);
}

template <class T>
std::vector<T*> allOf(Node* root = runningScene()) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

class ProfileTest : public UiTest {
protected:
    ProfileTest() {
        uid = TestDatabases::signInVisitor();
        user = UserInfo::getInstance();
        user->loginKind = LoginKind::WeChat;
        SpriteFrameCache::addSheet("set/set.plist");
        SpriteFrameCache::addSheet("help/help.plist");
        open();
    }
    ~ProfileTest() override { ImagePicker::destoryInstance(); }

    void open() {
        showLayer(PersonalInfoLayer::create(), LayerTag::PersonalInfo);
        settle();
    }
    static PersonalInfoLayer* profile() { return findLayer<PersonalInfoLayer>(LayerTag::PersonalInfo); }

    // The server's answers to what has been asked.
    void answer() {
        deliverResults();
        settle();
    }

    static Vec2 centreOf(std::string_view picture) { return findShown(picture)->getWorldBox().center(); }

    // Opens the nickname dialog and confirms this text in it.
    void confirmNickname(const std::string& text) {
        removeLayer(LayerTag::Toast);
        if (!NicknameDialog::findOpen()) {
            tapOn(user->secondName.empty() ? "Nickname" : "penbtn.png");
            settle();
        }
        allOf<MyEditBox>().front()->setText(text);
        tapOn("Done");
        settle();
    }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    std::string uid;
    UserInfo* user;
};

TEST_F(ProfileTest, ATabSwitchesOnceAndNotWhileItsFingerIsDown) {
    const Vec2 settings = centreOf("setbutton01.png");
    const Vec2 help = centreOf("helpbtn01.png");
    Input::touchBegan(0, settings);
    director->step();
    EXPECT_EQ(profile()->getCurrentTab(), Tab::Settings);
    Input::touchBegan(1, help);
    director->step();
    EXPECT_EQ(profile()->getCurrentTab(), Tab::Settings);
    EXPECT_FALSE(findShown("help/helpage01.png"));
    Input::touchEnded(1, help);
    Input::touchEnded(0, settings);
    tap(help);
    settle();
    EXPECT_EQ(profile()->getCurrentTab(), Tab::Help);
    EXPECT_TRUE(findShown("help/helpage01.png"));
    EXPECT_FALSE(findLayer(LayerTag::Wait));
}

TEST_F(ProfileTest, TheSettingsKeepTheirSwitchesAndVolumes) {
    Settings::setPlayBgMusic(false);
    tapOn("setbutton01.png");
    settle();
    const auto sliders = allOf<MyControlSlider>();
    ASSERT_EQ(sliders.size(), 3U);
    EXPECT_FALSE(sliders[0]->isEnabled()) << "the music is off";
    EXPECT_FLOAT_EQ(sliders[0]->getValue(), 50);

    sliders[1]->setValue(20);
    EXPECT_FLOAT_EQ(Settings::getEffectMusicVolume(), 0.2f);
    sliders[2]->setValue(80);
    EXPECT_FLOAT_EQ(Settings::getSpeechVolume(), 0.8f);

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
    confirmNickname("   ");
    EXPECT_TRUE(findShown(Text::nicknameMissing.str()));
    confirmNickname("a bitch");
    EXPECT_TRUE(findShown(Text::nicknameNotAllowed.str()));
    EXPECT_FALSE(findLayer(LayerTag::Wait));

    server.replaceReply("checkName", {"1"});
    confirmNickname(" Sunny ");
    answer();
    EXPECT_TRUE(findShown(Text::nicknameTaken.str()));
    EXPECT_TRUE(NicknameDialog::findOpen());
    EXPECT_EQ(user->secondName, "");

    server.replaceReply("checkName", {"0"});
    confirmNickname(" Sunny ");
    answer();
    EXPECT_EQ(user->secondName, "Sunny");
    EXPECT_EQ(user->showName, 1);
    EXPECT_FALSE(findLayer(LayerTag::Nickname));
    EXPECT_TRUE(findShown("Sunny"));
    EXPECT_TRUE(findShown("select.png"));

    // The dialog goes before the server is asked, and an answer that comes anyway changes nothing.
    const auto asked = server.calls("checkName").size();
    tapOn("penbtn.png");
    settle();
    allOf<MyEditBox>().front()->setText("Moon");
    tapOn("Done");
    NicknameDialog::findOpen()->close();
    settle();
    feedReply("getIsSecondNameOnly", "0");
    answer();
    EXPECT_EQ(server.calls("checkName").size(), asked);
    EXPECT_EQ(user->secondName, "Sunny");
    EXPECT_FALSE(findLayer(LayerTag::Wait));

    // Nor is a name confirmed while the dialog closes.
    tapOn("penbtn.png");
    settle();
    allOf<MyEditBox>().front()->setText("Star");
    tapOn("Cancel");
    tapOn("Done");
    EXPECT_FALSE(findLayer(LayerTag::Wait));
}

TEST_F(ProfileTest, TheShownNameIsStoredWhenTheProfileCloses) {
    user->secondName = "Sunny";
    MySqlite::user()->setSecondName("Sunny");
    profile()->removeFromParent();
    open();
    tapOn("selectbox.png");
    EXPECT_EQ(user->showName, 1);
    profile()->removeFromParent();
    director->step();
    user->showName = 0;
    ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_EQ(user->showName, 1);
}

TEST_F(ProfileTest, APickedPictureBecomesTheHeadAndNothingElseDoes) {
    const std::string picture = Files::writablePath() + "picked.png";
    ASSERT_TRUE(Files::write(picture, Files::read("help/helpage02.png")));
    const std::string notPicture = Files::writablePath() + "notes.png";
    ASSERT_TRUE(Files::write(notPicture, "hello"));
    const std::string head = LocalFileLayout::head(uid);

    tapOn("headbox01.png");
    settle();
    ASSERT_TRUE(ImagePicker::getInstance()->getRoot());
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
    void openFund(double fen) {
        UserInfo::UserData record;
        record.uid = uid;
        record.rewardMoney = fen;
        server.replaceReply("getUserById", {encrypted(Wire::toJson(record))});
        tapOn("rewardbutton01.png");
        answer();
    }

    // Confirms the amount in the withdrawal dialog, and tells the toast that it brought.
    std::string withdraw(const std::string& amount) {
        removeLayer(LayerTag::Toast);
        if (!findLayer(LayerTag::CashDialog)) {
            tapOn(Text::withdraw.str());
            settle();
        }
        allOf<MyEditBox>().front()->setText(amount);
        tapOn("Done");
        const auto* toast = findLayer(LayerTag::Toast);
        return toast ? allOf<Label>(const_cast<Node*>(toast)).front()->getString() : "";
    }
};

TEST_F(FundTest, AWithdrawalIsChecked) {
    openFund(500);
    EXPECT_TRUE(findShown(fmt::format("{}: 5.00{}", Text::balanceCaption.str(), Text::yuanUnit.str())));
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
    EXPECT_FALSE(findLayer(LayerTag::Wait));
}

TEST_F(FundTest, AWithdrawalLowersTheStoredBalanceByWholeFen) {
    openFund(500);
    server.replaceReply("fundsTask", Server::Reply::done());
    EXPECT_EQ(withdraw("1.509"), "");
    EXPECT_TRUE(findLayer(LayerTag::Wait));
    answer();
    EXPECT_DOUBLE_EQ(user->rewardMoney, 350);
    EXPECT_TRUE(findShown(fmt::format("{}: 3.50{}", Text::balanceCaption.str(), Text::yuanUnit.str())));
    EXPECT_TRUE(findShown(Text::withdrawalSent.str()));

    user->rewardMoney = 0;
    ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::Visitor));
    EXPECT_DOUBLE_EQ(user->rewardMoney, 350);
}

TEST_F(FundTest, OnlyTheUsersOwnRecordTellsTheBalance) {
    user->rewardMoney = 700;
    UserInfo::UserData other;
    other.uid = "someone";
    other.rewardMoney = 99900;
    server.replaceReply("getUserById", {encrypted(Wire::toJson(other))});
    tapOn("rewardbutton01.png");
    answer();
    EXPECT_TRUE(findShown(fmt::format("{}: 7.00{}", Text::balanceCaption.str(), Text::yuanUnit.str())));
    EXPECT_DOUBLE_EQ(user->rewardMoney, 700);
    // The cash-out is only a word.
    tapOn(Text::withdraw.str());
    settle();
    EXPECT_FALSE(findLayer(LayerTag::CashDialog));
}

TEST_F(FundTest, AReplyThatIsNoRecordShowsTheStoredBalance) {
    user->rewardMoney = 250;
    server.replaceReply("getUserById", {"garbled"});
    tapOn("rewardbutton01.png");
    answer();
    EXPECT_TRUE(findShown(fmt::format("{}: 2.50{}", Text::balanceCaption.str(), Text::yuanUnit.str())));
}

}  // namespace

namespace {

class IdentityTest : public ProfileTest {
protected:
    void openWith(const std::string& recordUid, int isCheck = 0) {
        UserInfo::UserData record;
        record.uid = recordUid;
        record.isCheck = isCheck;
        server.replaceReply("getUserById", {encrypted(Wire::toJson(record))});
        showLayer(RealNameRegisterLayer::create(), LayerTag::RealNameRegister);
        settle();
        answer();
    }
};

TEST_F(IdentityTest, OnlyTheUsersOwnRecordTellsTheState) {
    openWith("someone", 2);
    EXPECT_EQ(user->isCheck, 0);
    EXPECT_TRUE(findShown(Text::submit.str()));
    removeLayer(LayerTag::RealNameRegister);
    settle();

    openWith(uid, 3);
    EXPECT_EQ(user->isCheck, 3);
    EXPECT_TRUE(findShown(Text::resubmit.str()));
}

TEST_F(IdentityTest, TheNumberIsCheckedBeforeAnythingIsStored) {
    openWith(uid);
    const struct {
        const char* number;
        bool isAccepted;
    } numbers[] = {
        {"123456789012345", true},     {"123456789012345678", true}, {"12345678901234567x", true},
        {"1234567890123456", false},   {"12345678901234567", false}, {"12345678901234567Y", false},
        {"1234567890123456A8", false}, {" 123456789012345", false},
    };
    for (const auto& [number, isAccepted] : numbers) {
        removeLayer(LayerTag::Toast);
        if (!findLayer(LayerTag::RealNameRegister)) openWith(uid);
        auto boxes = allOf<MyEditBox>();
        ASSERT_EQ(boxes.size(), 2U);
        boxes[0]->setText("Mia Moss");
        boxes[1]->setText(number);
        tapOn(user->isCheck == 1 ? Text::resubmit.str() : Text::submit.str());
        EXPECT_EQ(user->isCheck == 1, isAccepted) << number;
        if (isAccepted) {
            EXPECT_EQ(user->identifyId, number);
            user->isCheck = 0;
            ASSERT_TRUE(MySqlite::user()->setIsCheck(0));
            removeLayer(LayerTag::RealNameRegister);
            settle();
        }
    }
}

}  // namespace
