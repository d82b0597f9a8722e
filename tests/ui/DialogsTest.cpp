/*
 * Opens toasts, tips, panels and payment dialogs over a plain screen and checks what they block,
 * show, pay and send. Most tests work through the Dialogs fixture, whose button under the dialog
 * tells whether a tap still gets through. Time moves when a test advances the director or settles
 * the scene, so animations and time limits are stepped through by hand. User data, the installed
 * host and the pending pay kind are shared state, which tests set themselves before they rely on
 * it.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "engine/nodes/LayerColor.h"
#include "host/Host.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/OrderLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/UiTest.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ReadContentLayer.h"
#include "ui/Screenshots.h"
#include "ui/ShopTipLayer.h"
#include "ui/TipForm.h"
#include "ui/VoiceTake.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 kCorner{150, 100};

// A screen with a button in its corner lies under whatever the test opens.
class Dialogs : public UiTest {
protected:
    Dialogs() {
        addButton(screen, "surebtn01.png", kCorner, [this] { ++tapsBelow; });
    }
    // Takes away the host that a test installed, so that none is carried into the next test.
    ~Dialogs() override { Host::install(nullptr); }

    // Not a pure query: it taps the corner, and the count goes up when nothing is in the way. A
    // test that reads tapsBelow itself has to reckon with that.
    bool isBlocked() {
        const int before = tapsBelow;
        tap(kCorner);
        return tapsBelow == before;
    }

    // Initialized before the constructor's body runs, which already adds the button to it.
    Layer* screen = showAs<ShopLayer>(Layer::create());
    int tapsBelow = 0;
};

TEST_F(Dialogs, AToastGoesByItsLengthOrAtATap) {
    Global::showInfo("小猫");
    EXPECT_FALSE(isBlocked());
    director->advance(0.85f);
    EXPECT_TRUE(findShown("小猫"));
    director->advance(0.1f);
    EXPECT_FALSE(findShown("小猫"));

    // Counting can't bring tapsBelow to -1, so that value would prove that the tap on the toast
    // also reached the button beneath it.
    addButton(screen, "surebtn01.png", kWinCenter, [this] { tapsBelow = -1; });
    Global::showInfo("First");
    Global::showInfo("Second");
    tap(kWinCenter);
    Global::showInfo("");
    EXPECT_FALSE(Global::findInfo());
    EXPECT_NE(tapsBelow, -1);
}

TEST_F(Dialogs, TheBusyOverlayIsShownOnceAndGivesUp) {
    Global::getWaitTip();
    Global::getWaitTip();
    // One removal has to be enough after two requests, so the overlay is not counted by its
    // callers.
    Global::removeWaitTip();
    EXPECT_FALSE(isBlocked());
    Global::getWaitTip();
    // Brackets the time limit: the overlay still blocks after 239 seconds and is gone after 241.
    director->advance(239);
    EXPECT_TRUE(isBlocked());
    director->advance(2);
    EXPECT_FALSE(isBlocked());
}

// Keeps the last value given to setMenuEnable, which is how the test sees whether the hub is
// asleep; the labels are ignored.
struct FakeHub : Scene, Hub {
    void setMenuEnable(bool enable) override { isEnabled = enable; }
    void setStarLabel(int) override {}
    void setDiamondLabel(int) override {}
    void setWheatLabel(int) override {}

    bool isEnabled = true;
};

struct Panel : PanelLayer {
    Panel() : PanelLayer(Backdrop::BlurredHub, MoveType::FromLeft) {}
};

TEST_F(Dialogs, TheHubWakesWhenItsLastPanelHasClosed) {
    auto* hub = new FakeHub;
    director->replaceScene(hub);
    director->step();
    // Both are plain Panels, shown under two different layer types so that findLayer can ask for
    // the upper one alone.
    auto* lower = showAs<GiftLayer>(new Panel);
    auto* upper = showAs<OrderLayer>(new Panel);
    int taps = 0;
    addButton(upper, "surebtn01.png", kCorner, [&] {
        ++taps;
        upper->close();
    });
    settle();
    EXPECT_NEAR(upper->getPanel()->getPositionX(), 0, 0.01);
    tap(kCorner);
    // Comes before the closing animation has run, so it meets a panel that is already leaving; its
    // button must not fire again.
    tap(kCorner);
    settle();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(findLayer<OrderLayer>());
    // The lower panel is still open, so closing the upper one must not wake the hub yet.
    EXPECT_FALSE(hub->isEnabled);
    lower->close();
    settle();
    EXPECT_TRUE(hub->isEnabled);
}

TEST_F(Dialogs, EachUserHasABlurredPictureOfTheirOwn) {
    UserInfo::getInstance()->uid = "ann";
    Global::screenShotAndGaussEffect("startGauss", scene);
    // At once, while it is still being blurred and saved.
    const Sprite* picture = Global::addGaussBg("startGauss", screen, -1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWorldBox().size, kWinSize);
    // Lets the background work finish, after which the picture must exist as a file under ann's
    // name.
    deliverResults();
    EXPECT_TRUE(Files::exists(LocalFileLayout::screenshot("startGauss", "ann")));
    UserInfo::getInstance()->uid = "bob";
    // The same picture name finds nothing for bob, because the stored file belongs to the uid that
    // was set when it was taken.
    EXPECT_FALSE(Global::addGaussBg("startGauss", screen, -1));

    EXPECT_FALSE(Global::gaussEffect("plain.png", screen, 0));
    Global::screenShot("plain.png");
    EXPECT_TRUE(Global::gaussEffect("plain.png", screen, 0)->hasPicture());
}

TEST_F(Dialogs, TheVipBadgeMakesRoomForTheHallOfFame) {
    screen->setContentSize({200, 200});
    Global::addUserHonor(screen, 1, 1);
    // On a node of 200 x 200 the hall of fame badge stands 20 from the right and lower edges, and
    // the VIP badge 50 further left.
    EXPECT_EQ(findShown("hallofamesmall01.png")->getPosition(), Vec2(180, 20));
    EXPECT_EQ(findShown("vipsmall01.png")->getPosition(), Vec2(130, 20));
}

TEST_F(Dialogs, TheReadingPopupScrollsAndCloses) {
    const std::string text(2000, 'a');
    showLayer(ReadContentLayer::create(ReadContentLayer::ContentType::Text, text));
    settle();
    const float top = findShown(text)->getWorldBox().maxY();
    Input::wheel(kWinCenter, 1);
    // The text opens at its top, so turning the wheel up must leave it exactly where it is.
    // Turning it down moves the text up, which makes maxY larger.
    EXPECT_EQ(findShown(text)->getWorldBox().maxY(), top);
    Input::wheel(kWinCenter, -1);
    EXPECT_GT(findShown(text)->getWorldBox().maxY(), top);
    EXPECT_TRUE(isBlocked());
    tapOn("close01.png");
    settle();
    EXPECT_FALSE(isBlocked());
}

// How far the lightest and the darkest pixel lie apart along a row of the window, between two points.
int spreadAlong(const Image& frame, float y, float from, float to) {
    // The two start at the wrong ends so that the first pixel replaces both. The range takes in
    // from but not to, and an empty one would give -255.
    int lightest = 0;
    int darkest = 255;
    for (int x = static_cast<int>(from); x < static_cast<int>(to); ++x) {
        // Window heights count from the bottom and image rows from the top. In a frame 1080 high,
        // y = 1000 reads row 79.
        const Color pixel = frame.getPixel(x, frame.getHeight() - 1 - static_cast<int>(y));
        const int grey = (pixel.r + pixel.g + pixel.b) / 3;
        lightest = std::max(lightest, grey);
        darkest = std::min(darkest, grey);
    }
    return lightest - darkest;
}

// Stripes sharp enough to be words stand beside where a dialog opens. Under a dialog, or a panel that lies on a shade,
// they melt into one quiet tone, where a shade alone would only darken them; and the screen itself stays as it was.
TEST_F(Dialogs, WhatADialogOpensOverShowsBlurredAroundIt) {
    constexpr float kStripe = 12;
    constexpr float kRow = 1000;
    constexpr std::pair<float, float> kMiddle{100,
                                              260};  // Away from the ends of the stripes, which blur into the rest.
    // Black stripes at every second place, 12 wide, lie over one white sheet of 360, which shows
    // through between them as the white stripes.
    for (int stripe = 0; stripe < 30; stripe += 2)
        screen->add(LayerColor::create(kBlack, {kStripe, 60}), {stripe * kStripe, kRow - 30}, 5);
    screen->add(LayerColor::create(kWhite, {30 * kStripe, 60}), {0, kRow - 30}, 4);
    settle();
    const int sharp = spreadAlong(Capture::screen(), kRow, kMiddle.first, kMiddle.second);
    ASSERT_GT(sharp, 200);

    const std::vector<std::pair<const char*, std::function<void()>>> openers{
        {"confirm", [] { Global::getTip(TipKind::DeleteStory); }},
        {"panel on a shade", [] { showLayer(ReadContentLayer::create(ReadContentLayer::ContentType::Text, "Hi")); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        open();
        settle();
        // The limit follows the measured contrast: with a spread of 255 before, less than 51 may
        // be left.
        EXPECT_LT(spreadAlong(Capture::screen(), kRow, kMiddle.first, kMiddle.second), sharp / 5);
        EXPECT_TRUE(screen->isVisible());
        // Each opener leaves one of these two layers, so both are removed whichever of them ran.
        removeLayer<TipLayer>();
        removeLayer<ReadContentLayer>();
        settle();
        EXPECT_GT(spreadAlong(Capture::screen(), kRow, kMiddle.first, kMiddle.second), 200);
    }
}

TEST_F(Dialogs, EveryTipStillsTheScreenUntilItIsAnswered) {
    for (int number = -2; number <= 32; ++number) {
        const auto kind = static_cast<TipKind>(number);
        if (kind == TipKind::JoinTalk) continue;
        SCOPED_TRACE(number);
        Global::getTip(kind);
        settle();
        EXPECT_TRUE(screen->isPaused());
        EXPECT_TRUE(isBlocked());
        // Not every tip has a cancel button; one without it is taken away directly, so that the
        // next kind starts over a free screen.
        if (findShown(Text::cancel))
            tapOn(Text::cancel);
        else
            removeLayer<TipLayer>();
        EXPECT_FALSE(isBlocked());
    }
}

// The longest messages are the prices that name the VIP price too.
TEST_F(Dialogs, EveryTipMessageEndsWellAboveItsButtons) {
    constexpr float kLeastGap = 15;
    const ListPrice list{1, 120, 108};
    const int diamonds = static_cast<int>(CoinType::Diamond);
    for (int number = -2; number <= 31; ++number) {
        const auto kind = static_cast<TipKind>(number);
        // The form gives the message without opening a dialog, and the same text then serves to
        // find the label on the screen.
        const std::string message = tipFormOf(kind, 120, diamonds, list).message;
        if (message.empty() || kind == TipKind::Waiting || kind == TipKind::DeleteFriend) continue;
        SCOPED_TRACE(number);
        TipLayer::create(kind, 120, 0, diamonds, list)->show();
        settle();
        const Node* text = findShown(message);
        const Node* button = findShown("surebtn01.png");
        ASSERT_TRUE(text && button);
        // Heights grow upwards, so the lower edge of the text is measured against the upper edge
        // of the button.
        EXPECT_GE(text->getWorldBox().minY(), button->getWorldBox().maxY() + kLeastGap);
        removeLayer<TipLayer>();
        settle();
    }
}

// A question takes the width of its dialog before it wraps, and then wraps in lines of about one length: no word is
// left alone on a line, a number stays on the line of its word, and the message and its buttons stand clear of the rim.
TEST_F(Dialogs, ATipMessageUsesItsWidthAndKeepsANumberWithItsWord) {
    constexpr float kLeastRim = 50;
    const ListPrice book{0, 50, 50};
    const int diamonds = static_cast<int>(CoinType::Diamond);
    for (const auto kind : {TipKind::LeaveUnsaved, TipKind::SupportProject, TipKind::DeleteChosenStories,
                            TipKind::BuyStory, TipKind::BuyTextBook, TipKind::RecommendStory, TipKind::PayTeacher}) {
        SCOPED_TRACE(toInt(kind));
        TipLayer::create(kind, 50, 0, diamonds, book)->show();
        settle();
        const auto* message = dynamic_cast<const Label*>(findShown(tipFormOf(kind, 50, diamonds, book).message));
        ASSERT_TRUE(message);
        // The number and its word are joined by a no-break space, which is what keeps them from
        // being parted at a line's end.
        const bool namesDiamonds = message->getString().find("50\u00A0Diamonds") != std::string::npos;
        for (const auto& line : message->getLines()) {
            // A line without an ordinary space would be a single word standing alone.
            EXPECT_NE(line.characters.find(U' '), std::u32string::npos) << message->getString();
            if (namesDiamonds) {
                // Holds when a line has both the number and the word or neither of them; a line
                // with just one means that the price was torn apart.
                EXPECT_EQ(line.characters.find(U"50") == std::u32string::npos,
                          line.characters.find(U"Diamonds") == std::u32string::npos);
            }
        }
        const Rect frame = findShown("tipbg.png")->getWorldBox();
        EXPECT_GE(findShown("surebtn01.png")->getWorldBox().minY(), frame.minY() + kLeastRim);
        EXPECT_LE(message->getWorldBox().maxY(), frame.maxY() - kLeastRim);
        if (kind == TipKind::LeaveUnsaved) {
            EXPECT_EQ(message->getLineCount(), 1);
        }
        removeLayer<TipLayer>();
        settle();
    }
}

TEST_F(Dialogs, ATipThatPausesOneScreenStillBlocksTheOthers) {
    auto* tip = TipLayer::create(TipKind::PayTeacher, 5);
    // Set before the tip is shown, so that it pauses this layer and leaves the screen beneath
    // running.
    tip->setPauseNode(showAs<InviteTeacherLayer>(Layer::create()));
    tip->show();
    EXPECT_FALSE(screen->isPaused());
    EXPECT_TRUE(isBlocked());
    // The layer that the tip paused goes first, so the tip must be able to close when there is
    // nothing left to resume.
    removeLayer<InviteTeacherLayer>();
    settle();
    tapOn(Text::cancel);
    EXPECT_FALSE(isBlocked());
}

TEST_F(Dialogs, APriceNamesTheVipPriceOnlyToWhoPaysMore) {
    const UserInfo::PropInfo good{.price = 50, .coinType = CoinType::Diamond, .isVipDiscount = 1, .discountPrice = 40};
    // Without VIP the message names both prices and asks for the full one. With VIP it asks for 40
    // and names no other price.
    EXPECT_TRUE(findShown("Price: 50\u00A0Diamonds\nVIP price: 40\u00A0Diamonds\nPay 50\u00A0Diamonds?",
                          TipLayer::createWithPrice(TipKind::BuyProp, good)));
    UserInfo::getInstance()->isVIP = 1;
    EXPECT_TRUE(findShown("Pay 40\u00A0Diamonds?", TipLayer::createWithPrice(TipKind::BuyProp, good)));
    EXPECT_TRUE(findShown("Pay 9\u00A0Diamonds?", TipLayer::createWithStar(10, 9, 9, 100)));
    UserInfo::getInstance()->isVIP = 0;
    const UserInfo::PropInfo cheap{.price = 2, .coinType = CoinType::Star, .isVipDiscount = 1, .discountPrice = 1};
    // One star is named in the singular, two in the plural.
    EXPECT_TRUE(findShown("Price: 2\u00A0Stars\nVIP price: 1\u00A0Star\nPay 2\u00A0Stars?",
                          TipLayer::createWithPrice(TipKind::BuyProp, cheap)));
    UserInfo::getInstance()->isVIP = 1;

    // A VIP pays the discounted 40, so 39 diamonds are one too few and 40 are just enough; the
    // full price of 50 plays no part.
    UserInfo::getInstance()->diamondNum = 39;
    EXPECT_FALSE(TipLayer::createWithPrice(TipKind::BuyTextBook, good)->canPayAtOnce(PayKind::Book));
    EXPECT_TRUE(findShown(Text::notEnoughDiamonds));
    UserInfo::getInstance()->diamondNum = 40;
    EXPECT_TRUE(TipLayer::createWithPrice(TipKind::BuyTextBook, good)->canPayAtOnce(PayKind::Book));
}

struct PayingHost : Host {
    void aliPayFun(int payKind, int fen, const std::string& uid) override {
        payments.push_back(fmt::format("{} {} {}", payKind, fen, uid));
    }
    std::vector<std::string> payments;
};

TEST_F(Dialogs, ADoubleTapStartsOnePaymentWhoseKindIsRemembered) {
    auto* host = new PayingHost;
    // The installed host is owned by Host from here on. The raw pointer is kept only to read its
    // payments, and holds until another host or null is installed.
    Host::install(std::unique_ptr<Host>(host));
    UserInfo::getInstance()->uid = "ann";
    Global::getTip(TipKind::SupportProject);
    settle();
    tapOn(Text::ok);
    // Out of the way, so that the second tap meets the leaving dialog.
    const Strong<Node> payDialog = findLayer<ShopTipLayer>();
    payDialog->detach();
    tapOn(Text::ok);
    EXPECT_FALSE(findLayer<ShopTipLayer>());
    // The strong reference kept the dialog alive while it was detached; back in the scene, it can
    // take the taps on its payment button.
    scene->addChild(payDialog);
    settle();

    tapOn("alipay.png");
    tapOn("alipay.png");
    // Two taps give one payment of 100 fen, which is one yuan.
    EXPECT_THAT(host->payments, ElementsAre("1 100 ann"));
    EXPECT_EQ(findLayer<ShopTipLayer>()->getChosenPayType(), PayType::Alipay);
    EXPECT_EQ(Global::takePendingPayKind(), PayKind::Crowdfunding);
    // Taking the kind also clears it, so a second call finds nothing.
    EXPECT_EQ(Global::takePendingPayKind(), std::nullopt);
}

// Its buttons would show around the smaller chooser; it comes back for another try once the chooser is closed.
TEST_F(Dialogs, AConfirmThatStaysWhileItsPriceIsPaidHidesUnderThePaymentChooser) {
    const Strong<TipLayer> tip = TipLayer::create(TipKind::PayTeacher, 30)->show();
    settle();
    // The amount is passed in fen, so the price of 30 yuan is multiplied first.
    Global::payRMB(30 * kFenPerYuan, PayKind::Crowdfunding);
    settle();
    EXPECT_FALSE(tip->isVisible());
    findLayer<ShopTipLayer>()->close();
    settle();
    EXPECT_FALSE(findLayer<ShopTipLayer>());
    EXPECT_TRUE(tip->isVisible());
    // Empties the shared pay kind, so that one left over here can't turn up in a later test.
    Global::takePendingPayKind();
}

struct MicrophoneHost : Host {
    bool startRecordVoice(const std::string& folder, const std::string& name) override {
        path = folder + name + ".mp3";
        return Files::createFolder(folder);
    }
    // False means that the take is lost and the user has been told. A take that was lost without a
    // word still returns true, so the caller has to notice by itself that there is no file.
    bool stopRecordVoice() override {
        const bool isWritten = isKept && Files::write(path, "a take");
        return isWritten || !isLossTold;
    }
    std::string path;
    bool isKept = false;
    bool isLossTold = false;
};

// A full disk was told by the host and then, wrongly, as a microphone that heard nothing.
TEST_F(Dialogs, ALostTakeIsToldOnce) {
    auto* host = new MicrophoneHost;
    Host::install(std::unique_ptr<Host>(host));
    struct Case {
        bool isKept, isLossTold, isTaken, isToasted;
    };
    // The cases are a take that was kept, a loss the host has told, and a loss nobody has told;
    // only the last may raise a toast. All three use the same path, so the file of the first must
    // not pass for a take in the later ones.
    for (const auto& [isKept, isLossTold, isTaken, isToasted] :
         {Case{true, false, true, false}, Case{false, true, false, false}, Case{false, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << isKept << isLossTold);
        host->isKept = isKept;
        host->isLossTold = isLossTold;
        ASSERT_TRUE(VoiceTake::start(1));
        EXPECT_EQ(host->path, VoiceTake::pathOf(1));
        EXPECT_EQ(VoiceTake::stop(1), isTaken);
        EXPECT_EQ(findShown(Text::recordingFailed) != nullptr, isToasted);
        // Gives a toast time to go, so that the next case does not find the old one.
        director->advance(10);
    }
}

TEST_F(Dialogs, AnInvitationIsDeclinedOnceByCancelOrTimeAndNeverAfterAConfirm) {
    device.signInVisitor();
    // The waiting state is set both in memory and in the database, since the test later reads the
    // database to see it cleared.
    UserInfo::getInstance()->isInviteTeacher = InviteState::Waiting;
    device.runOnUserDatabase("update t_user set isInviteTeacher = 1");
    RecordingServer server;
    const NetworkSession session(server.address());
    // Opens an invitation, waits, taps the answers in order and returns how many requests carried
    // all three of its ids.
    const auto refusalsAfter = [&](float seconds, std::initializer_list<TextId> answers) {
        Global::getTip(TipKind::JoinTalk)->invitation = {"teacher7", "story8", "invite9"};
        director->advance(seconds);
        for (const TextId answer : answers) tapOn(answer);
        // Runs well past the time limit, so that a countdown still going after an answer would
        // send its refusal and be counted.
        director->advance(60);
        deliverResults();
        removeLayer<TipLayer>();
        return std::ranges::count_if(server.takeRequests(), [](const auto& request) {
            return testing::Value(request.body,
                                  AllOf(HasSubstr("teacher7"), HasSubstr("story8"), HasSubstr("invite9")));
        });
    };
    EXPECT_EQ(refusalsAfter(1, {Text::cancel}), 1);
    EXPECT_EQ(device.askUserDatabase("select isInviteTeacher from t_user"), "0");
    EXPECT_EQ(refusalsAfter(1, {}), 1);
    // Cancelling right at the end of the time must still send one refusal, not one for the tap and
    // another for the time.
    EXPECT_EQ(refusalsAfter(59.05f, {Text::cancel}), 1);
    // After a confirm neither the tap on cancel nor the time running out may send a refusal.
    EXPECT_EQ(refusalsAfter(58.9f, {Text::ok, Text::cancel}), 0);
}

}  // namespace
