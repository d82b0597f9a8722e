#include "screens/profile/PersonalInfoLayer.h"

#include <fmt/format.h>

#include "engine/nodes/ClippingNode.h"
#include "items/StoryCover.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryDetailPopup.h"
#include "screens/profile/ImagePicker.h"
#include "storage/AccountEdits.h"
#include "storage/MySqlite.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"

namespace {

using Tab = PersonalInfoLayer::ProfileTab;

constexpr Vec2 kPanelPosition{kWinCenter.x, kWinCenter.y - 50};
constexpr float kTitleRise = 40;

struct TabLook {
    Tab tab;
    std::string_view picture;  // The frame of the tab that is not shown; the shown one ends in 02.
    TextId caption;
    Vec2 centre;
};

constexpr TabLook kTabs[] = {
    {Tab::Info, "infobutton", Text::profileTabInfo, {210, 640}},
    {Tab::MyFund, "rewardbutton", Text::profileTabFund, {210, 530}},
    {Tab::History, "historybutton", Text::profileTabHistory, {210, 420}},
    {Tab::Settings, "setbutton", Text::profileTabSettings, {210, 310}},
    {Tab::Help, "helpbtn", Text::profileTabHelp, {210, 200}},
    {Tab::About, "aboutbtn", Text::profileTabAbout, {210, 90}},
};

std::string tabPicture(const TabLook& look, bool isShown) {
    return fmt::format("{}{}.png", look.picture, isShown ? "02" : "01");
}

constexpr Vec2 kNamePosition{845, 625};
constexpr float kNameWidth = 450;
constexpr float kNameSize = 54;
constexpr Vec2 kNicknamePosition{620, 555};
constexpr float kBoxGap = 15;
constexpr float kMarkDrop = 3;
constexpr float kCounterY = 550;
constexpr float kRowStep = 70;
constexpr float kCounterGap = 50;
constexpr float kVipX = 450;
constexpr float kVipY = 480;
constexpr Vec2 kTablePosition{404, 50};
constexpr float kTableWidth = 950;
constexpr float kTableHeight = 465;
constexpr float kRowHeight = 155;
constexpr Vec2 kHeadPosition{530, 590};
constexpr Size kHeadSize{135, 135};
constexpr float kHeadThreshold = 0.2f;

constexpr TextStyle kNicknameStyle = TextStyle{54}.left().fit(330);
constexpr TextStyle kCounterStyle = TextStyle{48, {248, 213, 61}}.left().outlined({124, 70, 32}, 3).fit(170);
constexpr TextStyle kDiamondStyle = kCounterStyle.colored({152, 235, 253});
constexpr TextStyle kVipStyle = TextStyle{48, {117, 93, 86}}.left().fit(880);
constexpr TextStyle kRowTitleStyle = TextStyle{48, {117, 93, 86}}.left().fit(600);
constexpr TextStyle kRowDateStyle = kRowTitleStyle.sized(36);

constexpr Size kCellSize{950, 145};
constexpr Size kCoverSize{225, 125};
constexpr float kCoverX = 160;

}  // namespace

REGISTER_SCREEN(PersonalInfoLayer, {.open = openLayer<PersonalInfoLayer>});

PersonalInfoLayer::PersonalInfoLayer() : PanelLayer(Backdrop::BlurredHub) {
    initStoryListAndOwnItemInfo();
    addBackGround();
    addMenuAndroid();
    addPersonalInfo();
}

// The shown-name choice is kept when the screen goes, and the hub shows the name chosen.
PersonalInfoLayer::~PersonalInfoLayer() {
    ImagePicker::getInstance()->removeListener();
    UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return;
    (void)AccountEdits::apply({.showName = user->showName});
    if (Hub* hub = findHub()) hub->setNameLabel();
}

void PersonalInfoLayer::initStoryListAndOwnItemInfo() {
    const std::string& uid = UserInfo::getInstance()->uid;
    storyList = MySqlite::user()->getAllStoryInfoWithoutReadStory(uid);
    browseList = MySqlite::user()->getAllBrowseStoryInfo(uid);
}

void PersonalInfoLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("setbg.png"), kPanelPosition);
    const Vec2 top{bgSprite->getWidth() / 2, bgSprite->getHeight() + kTitleRise};
    Node* title = bgSprite->add(makeSprite("titlebox.png"), top);
    title->add(makeLabel(Text::profileTitle, kCaptionStyle.sized(54).fit(330)), title->getCenter() + Vec2{0, 8});
}

void PersonalInfoLayer::addMenuAndroid() {
    for (const TabLook& look : kTabs) {
        Sprite* tab = bgSprite->add(makeSprite(tabPicture(look, look.tab == currentTab)), look.centre);
        tab->setTag(look.tab);
        tab->add(makeLabel(look.caption, kCaptionStyle.sized(38).outlined(Palette::kBrown, 3).fit(130)),
                 tab->getCenter() + Vec2{34, 0});
        tabSprites.push_back(tab);
    }
    addCloseButton(bgSprite, [this] { close(); });
    bgSprite->addTouchListener({
        .onBegan = [this](const Touch& touch) { return switchTab(touch.location); },
        .onEnded = [this](const Touch&) { tabLocked = false; },
        .onCancelled = [this](const Touch&) { tabLocked = false; },
    });
}

// Only a tab that is not shown takes the touch, and no other touch switches until this one ends.
bool PersonalInfoLayer::switchTab(Vec2 location) {
    if (tabLocked || isClosing()) return false;
    for (Sprite* tab : tabSprites) {
        if (tab->hasTag(currentTab) || !tab->containsWorldPoint(location)) continue;
        Global::playButtonEffect();
        const auto chosen = static_cast<Tab>(tab->getTag());
        for (const TabLook& look : kTabs)
            bgSprite->getChildByTag<Sprite>(look.tab)->setFrame(tabPicture(look, look.tab == chosen));
        showPage(chosen);
        tabLocked = true;
        return true;
    }
    return false;
}

Node*& PersonalInfoLayer::pageOf(Tab tab) {
    switch (tab) {
        case Tab::Settings: return setPage;
        case Tab::Help: return helpPage;
        case Tab::About: return aboutPage;
        case Tab::History: return historyPage;
        case Tab::MyFund: return fundPage;
        default: return infoPage;
    }
}

// A page is built at its first showing, and only shown and hidden after that.
void PersonalInfoLayer::showPage(Tab tab) {
    currentTab = tab;
    for (const TabLook& look : kTabs)
        if (Node* page = pageOf(look.tab)) page->setVisible(look.tab == tab);
    if (pageOf(tab)) return;
    switch (tab) {
        case Tab::Settings: return addSet();
        case Tab::Help: return addHelp();
        case Tab::About: return addAbout();
        case Tab::MyFund: return addMyFund();
        case Tab::History: {
            historyPage = bgSprite->add(Node::create());
            auto* table = ListView::create({kTableWidth, 600}, kRowHeight, &browseList,
                                           [this](Node* row, int index) { addStoryRow(row, index, false); });
            table->onRowTapped = [this](int index) { storyRowTapped(index); };
            historyPage->add(table, {404, 75});
            return;
        }
        default: return;
    }
}

void PersonalInfoLayer::addPersonalInfo() {
    infoPage = bgSprite->add(Node::create());
    addPersonalInfoOther();
}

// Built again when the nickname changes.
void PersonalInfoLayer::addPersonalInfoOther() {
    const UserInfo* user = UserInfo::getInstance();
    addHeadbox();
    auto* name = infoPage->add(RollingLabel::create(user->name, kNameWidth, kNameSize, Palette::kBrown), kNamePosition);
    // The buttons stand beside the name as it is drawn, which may be shorter than its box.
    const float nameWidth = name->getWidth();
    float shift = 0;
    float drop = 0;
    float columns[] = {500, 800, 1100};
    const float besideName = kNamePosition.x - kNameWidth / 2 + nameWidth + kBoxGap;
    showNameBoxes.clear();
    if (user->secondName.empty()) {
        shift = 130;
        columns[1] = 750;
        columns[2] = 1000;
        if (!user->isVisitor()) {
            auto* button = MyButton::create(Text::addNickname, "surebtn01.png");
            button->setScale(0.8f);
            addButton(infoPage, button, {besideName + button->getWidth() * 0.4f, kNamePosition.y},
                      [this] { setSecondNameCallback(); });
        }
    } else {
        drop = kRowStep;
        Menu* menu = addMenuTo(infoPage);
        auto* nameBox = addButton(menu, "selectbox.png", {}, [this] { setShowNameCallback(0); });
        nameBox->setPosition({besideName + nameBox->getWidth() / 2, kNamePosition.y});
        Label* nickname = infoPage->add(makeLabel(user->secondName, kNicknameStyle), kNicknamePosition);
        auto* nicknameBox = addButton(menu, "selectbox.png", {}, [this] { setShowNameCallback(1); });
        nicknameBox->setPosition(
            {kNicknamePosition.x + nickname->getWidth() + kBoxGap + nicknameBox->getWidth() / 2, kNicknamePosition.y});
        auto* pen = addButton(menu, "penbtn.png", {}, [this] { setSecondNameCallback(); });
        pen->setPosition({nicknameBox->getPositionX() + nicknameBox->getWidth() / 2 + 30 + pen->getWidth() / 2,
                          kNicknamePosition.y});
        showNameBoxes = {nameBox, nicknameBox};
        showNameMark = infoPage->add(makeSprite("select.png"),
                                     showNameBoxes[user->showName == 1 ? 1 : 0]->getPosition() - Vec2{0, kMarkDrop});
    }

    const float y = kCounterY - drop;
    const auto addCounter = [&](float x, std::string_view icon, int count, const TextStyle& style) {
        infoPage->add(makeSprite(icon), {x + shift, y});
        infoPage->add(makeLabel(std::to_string(count), style), {x + shift + kCounterGap, y});
    };
    addCounter(columns[0], "star01.png", user->starNum, kCounterStyle);
    addCounter(columns[1], "diamond01.png", user->diamondNum, kDiamondStyle);
    addCounter(columns[2], "quillms.png", static_cast<int>(storyList.size()), kCounterStyle);
    if (user->isVIP == 1) {
        infoPage->add(makeLabel(Text::vipUntilHead + user->VIPexpireTime, kVipStyle), {kVipX, kVipY - drop});
        drop += kRowStep;
    }

    const Size tableSize{kTableWidth, kTableHeight - drop};
    infoPage->add(makeNineSlice("setcellbg.png", tableSize), kTablePosition + tableSize.center());
    storyTable = ListView::create(tableSize, kRowHeight, &storyList,
                                  [this](Node* row, int index) { addStoryRow(row, index, true); });
    storyTable->onRowTapped = [this](int index) { storyRowTapped(index); };
    storyTable->setEmptyNote("emptyownstories.png", Text::noOwnStoriesYet, true);
    infoPage->add(storyTable, kTablePosition);
}

void PersonalInfoLayer::addHeadbox() {
    auto* stencil = makeSprite("headbox.png");
    Global::setHeadScale(stencil, kHeadSize);
    auto* clip = infoPage->add(ClippingNode::create(stencil, kHeadThreshold), kHeadPosition);
    headSprite = clip->add(MySqlite::getMySelfHead());
    Global::setHeadScale(headSprite, kHeadSize);
    auto* frame =
        addButton(infoPage, MyButton::create("headbox01.png"), kHeadPosition, [this] { changeHeadCallback(); });
    const UserInfo* user = UserInfo::getInstance();
    Global::addUserHonor(frame, user->isVIP, user->isHallOfFameUser);
}

// A row of either table: the story's cover, its title and, for the user's own, the day it was made.
void PersonalInfoLayer::addStoryRow(Node* row, int index, bool isOwn) {
    UserInfo::StoryInfo story;
    if (isOwn) {
        story = storyList[index];
    } else {
        const auto& seen = browseList[index];
        story.storyId = seen.storyId;
        story.storyName = seen.storyName;
        story.storyInfo = seen.storyInfo;
        story.storyBgId = seen.storyBgId;
        story.type = seen.storyType;
        story.designResolution = seen.designResolution;
        story.imageBookInfo = seen.imageBookInfo;
    }
    const Vec2 middle{kCellSize.width / 2, (kRowHeight + 10) / 2};
    row->add(makeNineSlice("setcellbg.png", kCellSize), middle);
    row->add(StoryCover::create(story, kCoverSize), {kCoverX, middle.y});
    if (!isOwn) return void(row->add(makeLabel(story.storyName, kRowTitleStyle), {290, middle.y}));
    row->add(makeLabel(story.storyName, kRowTitleStyle), {300, middle.y + 30});
    row->add(
        makeLabel(fmt::format("{}: {}", Text::createdCaption.str(), story.createTime.substr(0, 10)), kRowDateStyle),
        {300, middle.y - 30});
}

// The page shown tells which table was tapped. An own story opens at once; one of the history is asked for first.
void PersonalInfoLayer::storyRowTapped(int index) {
    Global::playButtonEffect();
    if (currentTab == Tab::Info) return storyInfoMoveIn(index);
    if (currentTab != Tab::History || index >= static_cast<int>(browseList.size())) return;
    NetworkUtil::getInstance()->getStoryInfoById(browseList[static_cast<std::size_t>(index)].storyId);
    isAskingForStory = true;
    Global::getWaitTip();
}

void PersonalInfoLayer::storyInfoMoveIn(int index) {
    if (index >= static_cast<int>(storyList.size())) return;
    showStoryPopup(storyList[static_cast<std::size_t>(index)], MySqlite::getMySelfHead()->getTexture());
}

void PersonalInfoLayer::showBrowseStorySuccess(const UserInfo::StoryInfo& story) {
    if (!std::exchange(isAskingForStory, false)) return;
    Global::removeWaitTip();
    showStoryPopup(story, headList.get(story.uid));
}

void PersonalInfoLayer::showBrowStoryFail() {
    if (!std::exchange(isAskingForStory, false)) return;
    Global::removeWaitTip();
    Global::showInfo(Text::storyLoadFailed);
}

void PersonalInfoLayer::showStoryPopup(const UserInfo::StoryInfo& story, Texture* head) {
    if (hasLayer<StoryDetailPopup>()) return;
    if (itemList.empty()) itemList = MySqlite::catalogue()->getAllItemInfo();
    showLayer(StoryDetailPopup::create(story, itemList, head));
}
