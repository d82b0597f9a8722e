/*
 * Turns three separate server lists into rows, and one confirmed payment into an invitation.
 * Teachers and queue lengths come in different answers, so a row looks up its queue by uid while
 * it is built, and changed lengths reload both tables. A press on pay keeps the teacher in
 * teacherData, from which the payment's success later makes the order, the invitation and the
 * longer queue. isPaid_ lets that happen once, and the screen then closes itself after a short
 * delay.
 */
#include "screens/teachers/InviteTeacherLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/TextBreaks.h"
#include "model/Counts.h"
#include "model/Dates.h"
#include "model/Prices.h"
#include "model/Strings.h"
#include "model/SubText.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/PlayerHold.h"
#include "ui/ReadContentLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShopTipLayer.h"
#include "ui/SideTabs.h"

namespace {

constexpr Vec2 kPanelOffset{0, -50};
constexpr Size kFrameSize{1350, 700};
constexpr float kTabX = -105;
constexpr Size kListSize{1250, 620};
constexpr Vec2 kListPosition{90, 75};
constexpr float kRowHeight = 200;

// A row's parts. Its words are light, so a dark plate holds them, down to the names under the heads; the light card
// of every row shows its face around it, and a gap between the rows.
constexpr Vec2 kRowBackground{kListSize.width / 2, kRowHeight / 2};
constexpr Size kRowBackgroundSize{kListSize.width + 30, kRowHeight + 25};
// Inside the card's clear margin, its rim and a band of its face; a little low, since the names reach further down
// than the briefs reach up.
constexpr Size kPlateInset{68, 55};
// The plate comes to 1212 by 170 around (625, 98), so it spans 13 to 183 of the row's height of
// 200.
constexpr Vec2 kPlateShift{0, -2};
// Inside the row, which the list cuts off.
constexpr Vec2 kHeadPosition{135, 126};
constexpr Size kHeadSize{130, 130};
// The name stays inside the plate's stitched edge, which runs 28 in from the row's left end.
constexpr Vec2 kNamePosition{135, 39};
// Around x 135 this runs from 35 to 235, clear of the stitched edge at 28.
constexpr float kNameWidth = 200;
constexpr Vec2 kBriefPosition{270, 155};
// The brief ends at x 980, and a pay caption of the full 210 around 1115 begins at 1010.
constexpr float kBriefWidth = 710;
// Measured down from the top at 155, this keeps the last line above the row's lower end, where the
// list would cut it.
constexpr float kBriefHeight = 150;
constexpr Vec2 kPayPosition{1115, 125};
constexpr Vec2 kQueuePosition{1115, 55};

constexpr TextStyle kNameStyle{40, {104, 191, 227}};
constexpr TextStyle kBriefStyle = TextStyle{46, {4, 168, 209}}.topLeft().wrap(kBriefWidth);
constexpr TextStyle kQueueStyle = TextStyle{42, {44, 210, 6}}.fit(240);
constexpr TextStyle kPayStyle = kCaptionStyle.fit(210);

// A long brief is cut, at an odd number of characters, to what fits in the row with "..." behind it.
std::string cutBrief(const std::string& brief) {
    // Measured in the style the row uses, so the text wraps here just as it will there.
    const auto height = [](const std::string& text) { return makeLabel(text, kBriefStyle)->getHeight(); };
    if (height(brief) <= kBriefHeight) return brief;
    // Tries 3, 5, 7 and so on until the text is too high or the count reaches the size in bytes,
    // then steps back by one try. If 41 characters fit and 43 do not, the loop stops at 43 and 41
    // are kept. If even 3 are too many, one character is left.
    unsigned count = 3;
    while (count < brief.size() && height(firstCharactersWhole(brief, count) + "...") <= kBriefHeight) count += 2;
    return firstCharactersWhole(brief, count - 2) + "...";
}

}  // namespace

REGISTER_SCREEN(InviteTeacherLayer, {.open = [] {
                    const auto story = ScreenRegistry::sampleStory();
                    showLayer(InviteTeacherLayer::create(story.storyId, story.storyName));
                }});

InviteTeacherLayer::InviteTeacherLayer(const std::string& storyId, const std::string& storyName)
    : PanelLayer(Backdrop::Shade), storyId(storyId), storyName(storyName) {
    // The tip stays up until the queue lengths come or fail; the teacher lists do not take it
    // away.
    Global::getWaitTip();
    // The requests wait for a timer, so the tables that their answers fill are already built by
    // then.
    scheduleOnce(&InviteTeacherLayer::getDataFromServer, kFirstRequestSeconds);
    addBackGround();
    addMenu();
    addTeacherList();
}

void InviteTeacherLayer::onEnter() {
    PanelLayer::onEnter();
    PlayerHold::hold();
}

void InviteTeacherLayer::onExit() {
    PlayerHold::release();
    PanelLayer::onExit();
}

void InviteTeacherLayer::getDataFromServer(float) {
    NetworkUtil* network = NetworkUtil::getInstance();
    network->getPsychologyTeacherList();
    network->getCommentTeacherList();
    network->getWaitPeopleList();
}

void InviteTeacherLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("universalbg.png"), kWinCenter + kPanelOffset);
    const float w = bgSprite->getWidth();
    const float h = bgSprite->getHeight();
    addRibbon(bgSprite, "inviteacherlabel.png");
    bgSprite->add(makeNineSlice("hallsmallbg.png", kFrameSize), {w / 2, h / 2});
    bgSprite->add(makeSprite("iron.png"), {85, 735});
    bgSprite->add(makeSprite("iron.png"), {1310, 735});
}

void InviteTeacherLayer::addMenu() {
    // switchTab needs both tables, which addTeacherList makes after the tabs; it may run only once
    // the constructor is through.
    tabs_ = bgSprite->add(SideTabs::create([this](int mode) { switchTab(mode); }), {});
    tabs_->addTab(Psychology, Text::tabCounsellors, {kTabX, 550});
    tabs_->addTab(Review, Text::tabReviewers, {kTabX, 300});
    Menu* menu = addMenuTo(bgSprite, 1);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { close(); });
}

void InviteTeacherLayer::addTeacherList() {
    // A table reads its member vector through the pointer, so an answer has just to fill the
    // vector and reload. Both tables take the same place, and switchTab shows one at a time.
    const auto makeList = [this](const std::vector<UserData>* list) {
        return bgSprite->add(ListView::create(kListSize, kRowHeight, list,
                                              [this, list](Node* row, int index) { buildRow(row, (*list)[index]); }),
                             kListPosition);
    };
    psychologyTeacherTable = makeList(&psychologyTeacherList);
    commentTeacherTable = makeList(&commentTeacherList);
    commentTeacherTable->setVisible(false);
}

int InviteTeacherLayer::getMode() const {
    return tabs_->getMode();
}

void InviteTeacherLayer::switchTab(int mode) {
    psychologyTeacherTable->setVisible(mode == Psychology);
    commentTeacherTable->setVisible(mode == Review);
}

// Lists.

void InviteTeacherLayer::getPsychologyTeacherSuccess(const std::vector<UserData>& teachers) {
    addTeachers(psychologyTeacherList, psychologyTeacherTable, teachers);
}

void InviteTeacherLayer::getCommentTeacherSuccess(const std::vector<UserData>& teachers) {
    addTeachers(commentTeacherList, commentTeacherTable, teachers);
}

void InviteTeacherLayer::addTeachers(std::vector<UserData>& list, ListView* table,
                                     const std::vector<UserData>& teachers) {
    // An empty answer leaves the list as it was and is told to the user.
    if (teachers.empty()) return Global::showResultInfo(Text::noTeachers, this);
    for (const UserData& teacher : teachers) {
        // The picture, the queue and the payment all go by uid, so an entry without one is of no
        // use here.
        if (teacher.uid.empty()) continue;
        list.push_back(teacher);
        headList.get(teacher.uid);
    }
    table->reloadData();
}

// Merges the answer into the known queues: a new uid is appended, and a known one takes the new
// length. If a queue of 2 is known and the answer brings 3 for it and 1 for another teacher, the
// first is changed, the second added, and the tables are reloaded once.
void InviteTeacherLayer::getWaitListSuccess(const std::vector<WaitPeopleInfo>& queues) {
    bool isChanged = false;
    for (const WaitPeopleInfo& queue : queues) {
        const int index = getWaitListIndex(queue.uid);
        if (index < 0) {
            waitPeopleList.push_back(queue);
            isChanged = true;
        } else if (waitPeopleList[index].waitCount != queue.waitCount) {
            waitPeopleList[index].waitCount = queue.waitCount;
            isChanged = true;
        }
    }
    if (isChanged) {
        // The queues are not split by tab, so both tables are rebuilt. They keep their scroll
        // position, as the user may be reading by now.
        psychologyTeacherTable->reloadKeepingPlace();
        commentTeacherTable->reloadKeepingPlace();
    }
    Global::removeWaitTip();
}

void InviteTeacherLayer::getWaitListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::loadFailed);
    // A row without a known queue would claim a length of 0, so the screen does not stay open
    // after this failure.
    close();
}

int InviteTeacherLayer::getWaitNum(const std::string& uid) const {
    const int index = getWaitListIndex(uid);
    // A teacher whom the server's answer did not name counts as having no queue.
    return index < 0 ? 0 : waitPeopleList[index].waitCount;
}

int InviteTeacherLayer::getWaitListIndex(const std::string& uid) const {
    const auto entry = std::ranges::find(waitPeopleList, uid, &WaitPeopleInfo::uid);
    return entry == waitPeopleList.end() ? -1 : static_cast<int>(entry - waitPeopleList.begin());
}

// Rows.

void InviteTeacherLayer::buildRow(Node* row, const UserData& teacher) {
    auto* background = MyButton::createWithNode(makeNineSlice("cellbg.png", kRowBackgroundSize));
    Menu* menu = addMenuTo(row);
    // The whole card is a button that opens the uncut brief. The brief is captured as a copy,
    // because the vector behind the reference can move its elements when more teachers are
    // appended.
    addButton(menu, background, kRowBackground, [this, brief = teacher.brief] { readBriefCallback(brief); });

    row->add(makeHeadPicture(headList.get(teacher.uid), kHeadSize), kHeadPosition, 1);

    bool isCut = false;
    const std::string& displayName = teacher.shownName();
    // isCut is set by the shortening, and addNameButton below uses it so that the full name is
    // offered just where the row does not show it.
    auto* name = row->add(makeLabel(Global::getSubText(displayName, kNameStyle.size, kNameWidth, &isCut), kNameStyle),
                          kNamePosition, 2);
    addNameButton(
        {.label = name, .fullText = displayName, .parent = row, .area = row->getContentSize(), .isEnabled = isCut});

    row->add(makeLabel(cutBrief(teacher.brief), kBriefStyle), kBriefPosition, 1);
    row->add(makeLabel(fmt::format("{}{}{}", Text::queueLengthHead, getWaitNum(teacher.uid), Text::queueLengthTail),
                       kQueueStyle),
             kQueuePosition, 1);
    // All of a teacher's words are light, so the plate lies under all of them and the pay button, inside the card.
    row->add(makeNineSlice("nameplate.png", {kRowBackgroundSize.width - kPlateInset.width,
                                             kRowBackgroundSize.height - kPlateInset.height}),
             kRowBackground + kPlateShift);

    // The button's menu lies one level above the card's, so it is drawn over the card that fills
    // the row. The callback holds its own copy of the teacher, as later answers can move the
    // list's elements.
    auto* pay = addButton(
        addMenuTo(row, 1),
        MyButton::create(Global::yuanText(teacher.price) + Text::teacherPriceTail.str(), "surebtn01.png", kPayStyle),
        kPayPosition, [this, teacher] { payCallback(teacher); });
    pay->setDisabledColor(Palette::kGrey);
    // Users cannot invite themselves, and an offline teacher cannot be paid.
    pay->setEnabled(teacher.uid != ownUid() && teacher.onLine != 0);
}

void InviteTeacherLayer::readBriefCallback(const std::string& brief) {
    Global::playButtonEffect();
    showLayer(ReadContentLayer::create(ReadContentLayer::ContentType::Text, brief));
}

// Paying.

void InviteTeacherLayer::payCallback(const UserData& teacher) {
    Global::playButtonEffect();
    // Kept for the later steps: the confirm brings back just the price and the payment just its
    // type, so neither says who was chosen.
    teacherData = teacher;
    auto* tip = TipLayer::create(TipKind::PayTeacher, teacher.price);
    tip->setPauseNode(this);
    tip->show();
}

void InviteTeacherLayer::agreePayInvite(int price) {
    // The dialog works in yuan and the payment in fen: at 100 fen to the yuan, a price of 30 is
    // paid as 3000.
    Global::payRMB(price * kFenPerYuan, PayKind::Teacher);
}

// The money has gone whatever the device can store, so the invitation goes out in any case: the server keeps the
// talk, and the poll waits for the teacher.
void InviteTeacherLayer::payInviteSuccess(PayType payType) {
    // A repeated success for the same payment stops here, so there is one order, one invitation
    // and one step in the queue.
    if (std::exchange(isPaid_, true)) return;
    removeLayer<TipLayer>();
    UserInfo* user = UserInfo::getInstance();
    const int fen = teacherData.price * kFenPerYuan;
    // Taken once, so that the order and the invitation carry the same time.
    const std::string now = Global::getCompleteCurrentTime();
    const auto order = Wallet::newOrder({.title = teacherData.name,
                                         .detail = storyName,
                                         .count = 1,
                                         .money = fen,
                                         .time = now,
                                         .type = OrderType::Teacher,
                                         .incomeUid = teacherData.uid,
                                         .payType = payType});
    const UserInfo::InviteTeacherInfo invitation{.inviteId = MySqlite::createRecordId(),
                                                 .storyId = storyId,
                                                 .uid = user->uid,
                                                 .expertUid = teacherData.uid,
                                                 .inviteTime = now};
    // Holds the invitation by value, so it stays valid whenever apply runs it, and it can also be
    // called directly below.
    const auto invite = [invitation] { NetworkUtil::getInstance()->saveInviteTeacherInfo(invitation); };
    // The order, the invitation and the user's record that waits for it, and then the teacher's longer queue.
    const bool isKept = Wallet::apply({
        .alsoStore = [] { return MySqlite::user()->setIsInviteTeacher(InviteState::Waiting); },
        .alsoSend = invite,
        .order = order,
        .orderSent = Wallet::OrderSent::First,
        .isPaid = true,
        .report = {.kind = Wallet::Report::Kind::Pay,
                   .item = fmt::format("{}:{}", Text::inviteTeacher, teacherData.name),
                   .price = double(fen),
                   .cash = double(fen),
                   .source = static_cast<int>(payType)},
    });
    // If the order could not be kept on the device, the invitation is sent from here instead.
    if (!isKept) invite();
    NetworkUtil::getInstance()->updateWaitCount(teacherData.uid, Global::oneMore(teacherData.waitCount));
    // The state in memory is set before checkIsInvite, so that the check meets a user who is
    // already waiting.
    user->isInviteTeacher = InviteState::Waiting;
    user->checkIsInvite();
    // Leaves the thanks on the screen for a while before the next note and the closing.
    scheduleOnce(&InviteTeacherLayer::showTipUpdate, Global::kThanksSeconds);
}

// The length shown is the queue's before the user joined it.
void InviteTeacherLayer::showTipUpdate(float) {
    // The payment sends the longer queue to the server but leaves waitPeopleList alone. With two
    // people known to be waiting, the note says 2.
    Global::showInfo(
        fmt::format("{}{}{}", Text::invitationSentHead, getWaitNum(teacherData.uid), Text::invitationSentTail));
    close();
}
