/*
 * Builds the hub and links its pictures, figures and buttons to the screens they open. The
 * constructor lays out the landscape, strip, menus and head box, then settles due grants, and
 * finally offers a guide or plans the picks of the day. After that the scene reacts to calls from
 * outside: new counts, a new name or head picture, and the server's answer to the gift button's
 * request for the time. UserInfo holds the flags that outlast one hub, such as whether the picks
 * have been shown.
 */
#include "screens/hub/StartScene.h"

#include <algorithm>
#include <initializer_list>

#include "engine/audio/Audio.h"
#include "engine/graphics/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "protocol/NetworkUtil.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/discovery/BoutiqueScene.h"
#include "screens/discovery/Calendar.h"
#include "screens/discovery/CheckStoryLayer.h"
#include "screens/discovery/HallOfFameLayer.h"
#include "screens/discovery/RanklistLayer.h"
#include "screens/discovery/RecommendedDailyLayer.h"
#include "screens/editor/choosers/CreativeTipLayer.h"
#include "screens/hub/Grants.h"
#include "screens/hub/HubLife.h"
#include "screens/hub/ShortcutStrip.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/social/EmailLayer.h"
#include "screens/teachers/ParentTalkLayer.h"
#include "storage/MySqlite.h"
#include "ui/BackgroundMusic.h"
#include "ui/GuideLayer.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/Screenshots.h"
#include "ui/StoryPictures.h"

namespace {

// Glows lie under the main menu's buttons and so show around them; only the glow of the hall lies
// above. The menu of the landscape keeps 0 and is behind them all.
constexpr int kGlowZOrder = 2;
constexpr int kMenuZOrder = 3;
constexpr int kHallGlowZOrder = 4;

constexpr float kLeftColumn = 115;
constexpr float kRightColumn = kWinSize.width - 125;
constexpr float kCounterY = kWinSize.height - 63;
constexpr float kCornerInset = 10;
constexpr Size kHeadSize{135, 135};

constexpr TextStyle kCounterStyle = TextStyle{42, kWhite}.outlined({54, 16, 0}, 3).fit(150);
constexpr TextStyle kNameStyle = TextStyle{30, {120, 85, 44}}.fit(175, 45);

constexpr float kMailPollSeconds = 5;
// The busy overlay is drawn once before the time is asked for.
constexpr float kNetTimeDelay = 0.05f;
// The picks of the day open once the hub has been drawn, over a hub that stands.
constexpr float kDailyPicksDelaySeconds = 0.4f;

void openFeatured() {
    Director::getInstance()->replaceScene(BoutiqueScene::create());
}

void openDailyPicks() {
    // Both the snail and the timer can ask for the picks, so a request while they are open does
    // nothing.
    if (hasLayer<RecommendedDailyLayer>()) return;
    const auto today = Global::currentDateTime();
    showLayer(RecommendedDailyLayer::create(today.day, today.month, today.year, false));
}

// The hub draws nothing of the common sheet, which nearly every screen that it leads to does: a press starts decoding
// it, so that the screen opens without waiting for it once the finger lifts.
void decodeCommonSheetAhead() {
    if (Texture* sheet = TextureCache::load("ui/ui.png")) sheet->decodeAhead();
}

// Every menu put on the hub through here gets the early decoding. addMenu later replaces the hook
// on its own menu with one that does more.
Menu* addHubMenu(Node* hub, ZOrder zOrder = 0) {
    Menu* menu = addMenuTo(hub, zOrder);
    menu->onPress = decodeCommonSheetAhead;
    return menu;
}

// The ranking's panel is drawn from a sheet of its own, a quarter as large as the common sheet: a press on a button
// that opens it starts decoding that too, or the frame in which the panel opens waits for it.
constexpr std::string_view kRankingSheet = "ranklist/rank.png";

void decodeAheadFor(std::initializer_list<const MenuItem*> rankingButtons) {
    decodeCommonSheetAhead();
    // Which button was pressed is read from its selected state, so the menu has to select a button
    // before it calls onPress.
    if (std::ranges::none_of(rankingButtons, [](const MenuItem* button) { return button->isSelected(); })) return;
    if (Texture* sheet = TextureCache::load(kRankingSheet)) sheet->decodeAhead();
}

// A part of the landscape that answers a tap.
void addHotSpot(Menu* menu, Vec2 position, Size size, MenuItem::Callback onTap = {}) {
    auto* area = Node::create();
    // An empty node has no size of its own; without this there would be nothing to hit.
    area->setContentSize(size);
    addButton(menu, MenuItem::create(area), position, std::move(onTap));
}

MyButton* addFigure(Menu* menu, const std::string& skeleton, std::string_view animation, Vec2 position,
                    MenuItem::Callback onTap = {}) {
    return addButton(menu, MyButton::createWithSpine(skeleton, animation), position, std::move(onTap));
}

void openShop(ShopTab tab) {
    showLayer(ShopLayer::create(tab, false));
}

// It names a button of the landscape, and a tap on it is one on that button.
void addSignpost(MenuItem* button, std::string_view picture, Vec2 position) {
    // Goes into the button's own parent, behind the button, so that the two share their
    // coordinates and the enabled state of one menu. The tap goes through activate(), so the
    // action is written down only once.
    button->getParent()->add(MenuItem::create(makeSprite(picture), [button] { button->activate(); }), position, -1);
}

}  // namespace

REGISTER_SCREEN(StartScene, {.open = [] { Director::getInstance()->replaceScene(StartScene::create()); },
                             .kind = ScreenEntry::Kind::Scene});

// The order of the steps matters. addHeadboxAndName hangs its parts on the button that addMenu
// creates, the blurred picture needs the finished hub, and the guides point at buttons that must
// exist by then.
StartScene::StartScene() {
    UserInfo* user = UserInfo::getInstance();
    Global::setSrand();
    addBackGround();
    strip_ = add(ShortcutStrip::create([this] { bindWXCallback(); }));
    addMenu();
    addHeadboxAndName();
    addAnimation();
    // The exchange sets the flag in the same step, so the picture is taken for the first hub only
    // and not on each return.
    if (!std::exchange(user->isStartGaussDone, true)) Global::screenShotAndGaussEffect(AppConstants::kStartGauss, this);

    // Tested once, while the hub is built and before a guide is offered below, so ending the first
    // guide does not by itself start the polling in this hub.
    if (user->isHelpOwn(GuideId::CreateStory)) {
        initPrizeList();
        schedule(&StartScene::receivePrizeInfo, kMailPollSeconds);
    }
    Grants::checkSupportCrowdfundingInfo();
    // The grants may have raised it.
    setDiamondLabel(user->diamondNum);
    // One at a time: a second guide would cover the screen that the first one opens.
    const bool isGuideShown = addGuideStart(createStoryButton) || addGuideReplay(replayButton);
    // When a guide is shown the flag for the picks is left as it was, so a later hub can still
    // open them.
    if (!isGuideShown) scheduleOnce(&StartScene::addRecommendedDaily, kDailyPicksDelaySeconds);
}

void StartScene::addBackGround() {
    auto* landscape = makeSprite("storybg/startbg.png");
    // Half its own height puts the picture's lower edge on that of the window, whatever the
    // picture's height. The clouds are added after it and therefore pass in front.
    add(landscape, {kWinCenter.x, landscape->getHeight() / 2});
    HubLife::cloudMove(this);
}

void StartScene::addMenu() {
    const UserInfo* user = UserInfo::getInstance();
    Menu* menu = addHubMenu(this, kMenuZOrder);
    if (user->isPsychologyTeacher == 1 || user->isCommentTeacher == 1)
        addButton(menu, "teacherbtn.png", {860, 380}, openLayer<ParentTalkLayer>);

    starLabel = addCounter(menu, kWinSize.width / 3, "star.png", [] { openShop(ShopTab::Stars); });
    diamondLabel = addCounter(menu, kWinSize.width * 2 / 3, "diamond.png", [] { openShop(ShopTab::Diamonds); });
    // Before the blurred picture of the hub is taken.
    setStarLabel(user->starNum);
    setDiamondLabel(user->diamondNum);

    auto* headBox = MyButton::create("headboxbg.png");
    // Half the box plus 10 on each axis, so its edges stay 10 away from the window's. A box of 200
    // by 220 gets its middle 110 from the left and 120 from the top.
    const Vec2 inset = headBox->getCenter() + Vec2{kCornerInset, kCornerInset};
    headBoxButton = addButton(menu, headBox, {inset.x, kWinSize.height - inset.y}, openLayer<PersonalInfoLayer>);

    createStoryButton = addFigure(menu, "ui/createstory/createstory", "write", {kLeftColumn, 730},
                                  [] { beginNewStory(ChooseBgLayer::Mode::Backgrounds); });
    addButton(menu, "gift01.png", {kLeftColumn, 530}, [this] { giftCallback(); });
    addButton(menu, "absolutemusic01.png", {kLeftColumn, 330}, openLayer<AbsoluteMusicLayer>);
    addButton(menu, "crowdfund01.png", {kLeftColumn, 130}, openLayer<CrowdfundingLayer>);

    // The glow hangs on the hub but takes its position from a button inside the menu. That fits
    // only as long as the menu's origin is the hub's; the same goes for the notice tip.
    addGlow("shopfade.png",
            addButton(menu, "shop01.png", {kRightColumn, 350}, [] { openShop(ShopTab::Stars); })->getPosition());
    const MenuItem* ranking = addButton(menu, "rank01.png", {kRightColumn, 550}, openLayer<RanklistLayer>);
    replayButton = addButton(menu, "replay01.png", {kRightColumn, 750}, openLayer<ReplayLayer>);
    addGlow("replayfade.png", replayButton->getPosition());
    const Node* mail = addButton(menu, "email01.png", {kRightColumn, 950}, [this] {
        setNoticeBlink(false);
        showLayer(EmailLayer::create());
    });
    // Half the button's size, less 10, leads from its middle to just inside the upper right
    // corner: a button of 140 by 140 gets the tip 60 to the right and 60 up.
    noticeTip =
        add(makeSprite("noticetip.png"), mail->getPosition() + mail->getCenter() - Vec2{kCornerInset, kCornerInset});
    noticeTip->setVisible(false);

    const MenuItem* rankingSign = addButton(menu, "item87.png", {400, 730}, openLayer<RanklistLayer>);
    // The buttons live as long as the menu that calls this.
    menu->onPress = [ranking, rankingSign] { decodeAheadFor({ranking, rankingSign}); };
    addSignpost(addButton(menu, "item86.png", {900, 730}, openLayer<HallOfFameLayer>), "hallsignpost.png", {870, 566});
    HubLife::hallofameAction(add(makeSprite("hallofameskeleton.png", 0.8f), {900, 660}, kHallGlowZOrder));
}

// Marks the request as the gift button's, puts up the busy overlay and asks for the time a moment
// later. One of the two answer methods, getNetTimeSuccess or getNetTimeFail, then clears the mark.
void StartScene::giftCallback() {
    isAwaitingNetTime = true;
    Global::getWaitTip();
    scheduleOnce(&StartScene::getNetTimeUpdate, kNetTimeDelay);
}

void StartScene::getNetTimeUpdate(float) {
    NetworkUtil::getInstance()->getNetTime();
}

// The pack shows only while one is on offer; its goods list takes the busy overlay away. A time that the gift button
// did not ask for rolls no offer.
void StartScene::getNetTimeSuccess(const std::string& serverTime) {
    // Reading and clearing the mark in one step means that one request brings one reaction, and a
    // second answer is dropped.
    if (!std::exchange(isAwaitingNetTime, false)) return;
    auto* gift = GiftLayer::create(serverTime);
    if (gift->isShowGift()) {
        showLayer(gift);
        return;
    }
    // Without a pack there is no goods list to take the overlay away, so it is done here.
    Global::removeWaitTip();
    Global::showInfo(Text::noGiftPackNow);
}

void StartScene::getNetTimeFail() {
    // A failed request for the time that came from elsewhere raises no message on the hub.
    if (!std::exchange(isAwaitingNetTime, false)) return;
    Global::removeWaitTip();
    Global::showInfo(Text::networkError);
}

// The label starts empty and is returned, so that the setters can fill it later. The whole box is
// the button; the icon and the plus the label are only its children.
Label* StartScene::addCounter(Menu* menu, float x, std::string_view icon, std::function<void()> onTap) {
    Node* box = addButton(menu, "startbox01.png", {x, kCounterY}, std::move(onTap));
    const float middle = box->getHeight() / 2;
    box->add(makeSprite(icon), {5, middle});
    box->add(makeSprite("buybutton01.png"), {298, middle - 3});
    return box->add(makeLabel("", kCounterStyle), {125, 45});
}

void StartScene::addGlow(std::string_view picture, Vec2 position) {
    add(makeSprite(picture), position, kGlowZOrder)
        ->runAction(Act::forever(Act::sequence(Act::fadeOut(1), Act::fadeIn(1))));
}

void StartScene::addHeadboxAndName() {
    const UserInfo* user = UserInfo::getInstance();
    const Vec2 head = headBoxButton->getCenter() + Vec2{0, 20};
    // The parts are drawn in the order in which they are added: head, frame, flowers, name.
    Node* clippedHead = headBoxButton->add(makeClippedHead(MySqlite::getMySelfHead()->getTexture(), kHeadSize), head);
    // Counts on the head being the first child of the clipped node. If that is no Sprite, the
    // pointer is null and setHeadPicture does nothing.
    headSprite = dynamic_cast<Sprite*>(clippedHead->getChildren().front().get());
    Global::addUserHonor(headBoxButton->add(makeSprite("headbox01.png"), head), user->isVIP, user->isHallOfFameUser);
    headBoxButton->add(makeSprite("flowerbox.png"), headBoxButton->getCenter() + Vec2{13, -5});
    nameLabel = headBoxButton->add(makeLabel(user->shownName(), kNameStyle), head - Vec2{0, 93});
}

void StartScene::addAnimation() {
    using HubLife::Facing;
    // A second menu, behind the one from addMenu, so where the two overlap the columns of buttons
    // are drawn over the landscape's figures.
    Menu* menu = addHubMenu(this);
    if (UserInfo::getInstance()->isCheckUser == 1)
        addButton(menu, "reviewstory.png", {1530, 887}, openLayer<CheckStoryLayer>);
    add(SkeletonAnimation::createWithFiles("ui/kite/kite"), {550, 400})->setAnimation(0, "fly", true);
    addHotSpot(menu, {385, 505}, {100, 180}, [] { ChooseReadLayer::open(ChooseReadLayer::Kind::PictureBooks); });
    addHotSpot(menu, {1500, 370}, {300, 240}, openFeatured);
    auto* painter =
        addFigure(menu, "ui/draw/draw", "draw", {1100, 550}, [] { beginNewStory(ChooseBgLayer::Mode::PictureBooks); });
    addSignpost(painter, "drawsignpost.png", {1150, 398});

    auto* dove = addFigure(menu, "item/item47/item47", "move", {400, kWinSize.height - 200}, openUploads);
    HubLife::pace(dove, Facing::Right, kWinSize.width - 1020, 100);
    auto* snail = addFigure(menu, "item/item57/item57", "move", {470, 340}, openDailyPicks);
    // The snail is drawn facing left and sets off to the left, so it is mirrored only on the way
    // back. Each way takes 190 / 20 = 9.5 seconds.
    HubLife::pace(snail, Facing::Left, -190, 20);
    auto* cat = addFigure(menu, "ui/sleepcat/sleepcat", "move", {650, 550}, openLayer<BedtimeStoryLayer>);
    cat->setScale(0.7f);
    addSignpost(cat, "bedtimesignpost.png", {678, 434});
}

// The result says whether the guide was put up; the constructor goes on to the next offer only
// when it was not.
bool StartScene::addGuideStart(Node* target) {
    return offerGuide(this, GuideId::CreateStory, target);
}

// Only for a user who has a story to show.
bool StartScene::addGuideReplay(Node* target) {
    // Tested first, which spares a user who has this guide the count in the database.
    if (UserInfo::getInstance()->isHelpOwn(GuideId::MyStories)) return false;
    return MySqlite::user()->getStoryNum(UserInfo::getInstance()->uid) > 0 &&
           offerGuide(this, GuideId::MyStories, target);
}

void StartScene::addRecommendedDaily(float) {
    // Clears the flag as it reads it, so the picks open by themselves once, until something sets
    // it again.
    if (!std::exchange(UserInfo::getInstance()->isShowDailyRecommend, false)) return;
    openDailyPicks();
}

void StartScene::onEnter() {
    BackgroundMusic::playHubTune();
}

void StartScene::onExit() {
    Audio::stopBackgroundMusic();
}

// Finds the menus among the direct children only. The strip keeps its menu further down and has a
// touch listener besides, so it is switched on its own.
void StartScene::setMenuEnable(bool enable) {
    strip_->setEnabled(enable);
    for (Node* child : getChildren())
        if (auto* menu = dynamic_cast<Menu*>(child)) menu->setEnabled(enable);
}

void StartScene::setStarLabel(int count) {
    // The style is passed again with each text, because its width limit of 150 has to hold for the
    // new number as well.
    setText(starLabel, std::to_string(count), kCounterStyle);
}

void StartScene::setDiamondLabel(int count) {
    setText(diamondLabel, std::to_string(count), kCounterStyle);
}

void StartScene::setNameLabel() {
    setText(nameLabel, UserInfo::getInstance()->shownName(), kNameStyle);
}

void StartScene::setHeadPicture(Texture* picture) {
    if (!headSprite) return;
    headSprite->setTexture(picture);
    // A new texture may differ in size from the last one, so the scale is worked out afresh: a
    // square picture of 270 needs 0.5 to fill 135.
    Global::setHeadScale(headSprite, kHeadSize);
}
