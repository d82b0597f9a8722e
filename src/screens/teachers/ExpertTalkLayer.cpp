/*
 * Runs the parent's talk as a chain of server answers: the constructor asks for the teacher's
 * record, and its arrival builds the card, opens the chat, asks for the ratings and starts the
 * poll. A set commentTable marks the card as built and isFinished marks the talk as over; the
 * answers and callbacks test these before they act. The confirmed end dialog and the teacher's own
 * event both pass through endTalk, and then bring the rating dialog unless the close button began
 * the ending.
 */
#include "screens/teachers/ExpertTalkLayer.h"

#include <fmt/format.h>

#include "protocol/NetworkUtil.h"
#include "screens/social/ChatLayer.h"
#include "screens/teachers/ExpertCommentLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/PlayerHold.h"
#include "ui/ScreenRegistry.h"
#include "ui/TalkEvent.h"

namespace {

constexpr Vec2 kPanelPosition{kWinCenter.x + 50, kWinCenter.y - 60};
constexpr Vec2 kTitlePosition{400, 800};
// Above the frame's lower border, between it and the card, so that the button stands wholly on the panel.
constexpr Vec2 kFinishPosition{380, 88};
constexpr Vec2 kRetryPosition{380, 500};
constexpr Vec2 kHeadPosition{140, 670};
constexpr Vec2 kNamePosition{220, 670};
constexpr Size kTableSize{650, 480};
constexpr Vec2 kTablePosition{60, 100};
constexpr Vec2 kChatPosition{500, 50};
constexpr float kEventPollSeconds = 3;

// A row is as high as its lines, of 57 each: the brief's, the heading's one, and a rating's with one above and one
// below for who gave it and when.
constexpr float kLine = 57;
// Placed at x 25, a brief of this width leaves 25 free on the right of the table, which is 650
// wide.
constexpr float kTextWidth = 600;
constexpr float kRowGap = 15;
constexpr float kMargin = 15;
constexpr float kBesideContent = 25;
constexpr Color kInk{0, 97, 153};
// The list's name stands in white on the coral band of a box's header.
constexpr Size kTitleBand{620, 80};
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).outlined(Palette::kBrown, 3).fit(560);
constexpr TextStyle kNameStyle = TextStyle{46, kInk}.left().fit(480);
constexpr TextStyle kTextStyle = TextStyle{46, kInk}.topLeft().wrap(kTextWidth).lineHeight(56);
constexpr TextStyle kContentStyle = kTextStyle.left();
constexpr TextStyle kLineStyle = TextStyle{46, kInk}.left().fit(400);
constexpr TextStyle kRightStyle = TextStyle{46, kInk}.right().fit(240);

// The brief and the heading come before the ratings.
constexpr int kRatingsRow = 2;

// A text with nothing in it still takes its line.
float linesHeight(const std::string& text) {
    // The label is built just to count the lines after wrapping. kContentStyle wraps at the same
    // width, so the count holds for ratings too: three wrapped lines give 171.
    return kLine * static_cast<float>(std::max(1, makeLabel(text, kTextStyle)->getLineCount()));
}

}  // namespace

// The inviteId is empty here, so receiveFinishChatFromServer ignores any end event on a screen
// opened this way.
REGISTER_SCREEN(ExpertTalkLayer, {.open = [] { showLayer(ExpertTalkLayer::create("willow", "", "")); }});

ExpertTalkLayer::ExpertTalkLayer(const std::string& expertUid, const std::string& storyId, const std::string& inviteId)
    : PanelLayer(Backdrop::BlurredHubOrShade), expertUid(expertUid), storyId(storyId), inviteId(inviteId) {
    setIsInviteTeacher(InviteState::Talking);
    NetworkUtil::getInstance()->getFriendInfoById(expertUid);
    headList.get(expertUid);
    // The background comes first, because addMenu hangs its menu on bgSprite and measures it for
    // the close button.
    addBackGround();
    addMenu();
}

void ExpertTalkLayer::onEnter() {
    PanelLayer::onEnter();
    PlayerHold::hold();
}

void ExpertTalkLayer::onExit() {
    PlayerHold::release();
    PanelLayer::onExit();
}

// Keeps the state in step in memory, in the user's database and on the server. The send takes no
// state as an argument, so both writes have to come before it.
void ExpertTalkLayer::setIsInviteTeacher(InviteState state) {
    UserInfo::getInstance()->isInviteTeacher = state;
    const auto database = MySqlite::user();
    database->setIsInviteTeacher(state);
    database->sendUserInfoToServer();
}

void ExpertTalkLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("ranklistbg.png"), kPanelPosition);
    addRibbon(bgSprite, "expertlabel.png");
    bgSprite->add(makeNineSlice("bluetitle.png", kTitleBand), kTitlePosition);
    bgSprite->add(makeLabel(Text::teacherTalkTitle, kTitleStyle), kTitlePosition);
}

void ExpertTalkLayer::addMenu() {
    Menu* menu = addMenuTo(bgSprite, 1);
    finishButton = addButton(menu, Text::finishTalk, "surebtn01.png", kFinishPosition, [this] { finishCallback(); });
    // Both buttons wait for the teacher's record: success shows the finish button, failure the
    // retry button.
    finishButton->setVisible(false);
    retryButton = addButton(menu, Text::retry, "surebtn01.png", kRetryPosition, [this] { retryCallback(); });
    retryButton->setVisible(false);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { exitCallback(); });
}

// The teacher.

void ExpertTalkLayer::getExpertInfoSuccess(const UserData& expert) {
    Global::removeWaitTip();
    // One card: a second answer finds it built.
    if (commentTable) return;
    retryButton->setVisible(false);
    // The teacher can end the talk before this answer comes. The card and the ratings are built
    // even then, but the finish button, the chat and the poll are left out.
    finishButton->setVisible(!isFinished);
    // Stored before the card is built, since the name, the row heights and the chat read
    // expertInfo.
    expertInfo = expert;
    addExpertInfo();
    MySqlite::user()->setNotReadToRead(expertInfo.uid);
    if (!isFinished) addChatLayer();
    NetworkUtil::getInstance()->getExpertCommentList(expertUid);
    if (!isFinished) schedule(&ExpertTalkLayer::receiveFriendInfo, kEventPollSeconds);
}

void ExpertTalkLayer::getExpertInfoFail() {
    Global::removeWaitTip();
    // A failure that comes after the card is built leaves the running talk as it is.
    if (commentTable) return;
    retryButton->setVisible(true);
    finishButton->setVisible(false);
    Global::showResultInfo(Text::teacherLoadFailed, this);
}

void ExpertTalkLayer::retryCallback() {
    Global::playButtonEffect();
    NetworkUtil::getInstance()->getFriendInfoById(expertUid);
    // Either answer to the request takes this wait tip away again.
    Global::getWaitTip();
}

void ExpertTalkLayer::addExpertInfo() {
    auto* head = makeHeadPicture(headList.get(expertUid), {130, 130}, expertInfo.isVIP, expertInfo.isHallOfFameUser);
    head->setCascadeColorEnabled(true);
    headClip = bgSprite->add(head, kHeadPosition);
    bgSprite->add(makeLabel(expertInfo.shownName(), kNameStyle), kNamePosition);
    // The callbacks read the members at each call, so after a change in commentList a reload is
    // enough. With three ratings there are five rows, and the first rating is row 2. Setting
    // commentTable also ends isAwaitingExpert.
    commentTable = bgSprite->add(ListView::create(
                                     kTableSize, [this](int index) { return rowHeight(index); },
                                     [this] { return static_cast<int>(commentList.size()) + kRatingsRow; },
                                     [this](Node* row, int index) { buildRow(row, index); }),
                                 kTablePosition);
    commentTable->setBounceable(false);
}

void ExpertTalkLayer::getCommentListSuccess(const std::vector<CommentInfo>& comments) {
    commentList = comments;
    // Set before the reload, because the heading row reads it. After a failed request it stays
    // false, and the heading does not claim that there are no ratings.
    areRatingsKnown = true;
    if (commentTable) commentTable->reloadData();
}

void ExpertTalkLayer::getCommentListFail() {
    Global::showResultInfo(Text::ratingsFailed, this);
}

void ExpertTalkLayer::saveCommentSuccess(const CommentInfo& comment) {
    // The parent's new rating goes to the front, so it appears directly under the heading.
    commentList.insert(commentList.begin(), comment);
    if (commentTable) commentTable->reloadData();
}

float ExpertTalkLayer::rowHeight(int index) const {
    if (index == 0) return linesHeight(expertInfo.brief);
    if (index == 1) return kLine;
    // A rating whose text takes two lines needs 2 * 57 + 2 * 57 + 15 = 243.
    return linesHeight(commentList[index - kRatingsRow].content) + 2 * kLine + kRowGap;
}

void ExpertTalkLayer::buildRow(Node* row, int index) {
    const float height = row->getHeight();
    if (index == 0) {
        row->add(makeLabel(expertInfo.brief, kTextStyle), {25, height});
        return;
    }
    if (index == 1) {
        const std::string_view none = areRatingsKnown && commentList.empty() ? Text::noCommentsYet : std::string_view();
        row->add(makeLabel(fmt::format("{}: {}", Text::commentsCaption, none), kLineStyle), {10, 30});
        return;
    }
    const CommentInfo& comment = commentList[index - kRatingsRow];
    const float width = row->getWidth();
    // The gap lies at the bottom of the row: with a height of 243 the box is 228 high around 129
    // and so spans 15 to 243.
    const float middle = (height + kRowGap) / 2;
    row->add(makeNineSlice("setcellbg.png", {width, height - kRowGap}), {width / 2, middle});
    const float contentHeight = row->add(makeLabel(comment.content, kContentStyle), {kMargin, middle})->getHeight();
    // The sender and the date follow the real height of the text. With a text 112 high around 129,
    // they stand at 210 and 48.
    const float above = middle + contentHeight / 2 + kBesideContent;
    const float below = middle - contentHeight / 2 - kBesideContent;
    row->add(makeLabel(fmt::format("{}: {}", Text::commentSenderCaption, comment.sendName), kLineStyle),
             {kMargin, above});
    row->add(makeLabel(fmt::format("{}{}", comment.starNum, Text::ratingUnit), kRightStyle), {width - kMargin, above});
    row->add(makeLabel(comment.createTime, kRightStyle.fit(400)), {width - kMargin, below});
}

// The talk.

void ExpertTalkLayer::addChatLayer() {
    auto* chat = ChatLayer::create(expertInfo.uid, expertInfo.shownName(), headList);
    // The chat is found again by this tag and not through a stored pointer, so nothing dangles
    // once endTalk removes it. From then on getChatLayer gives null, which its callers must
    // expect.
    bgSprite->addChild(chat, 0, ChildTag::Chat);
    chat->setPosition(kChatPosition);
}

ChatLayer* ExpertTalkLayer::getChatLayer() const {
    return bgSprite->getChildByTag<ChatLayer>(ChildTag::Chat);
}

void ExpertTalkLayer::receiveFriendInfo(float) {
    NetworkUtil::getInstance()->getFriendEvent(UserInfo::getInstance()->uid);
    NetworkUtil::getInstance()->getOnlineStatusByUid(expertUid);
}

void ExpertTalkLayer::receiveOnlineStatus(const UserData& expert) {
    // Another user's state and an unchanged one are dropped, so the note appears once for a change
    // and not at every poll.
    if (expert.uid != expertUid || expert.onLine == expertInfo.onLine) return;
    Global::showResultInfo(
        expertInfo.shownName() + std::string(expert.onLine != 0 ? Text::cameOnlineTail : Text::wentOfflineTail), this);
    // The tint reaches the picture's parts because addExpertInfo turned on cascading colour.
    if (headClip) headClip->setColor(expert.onLine != 0 ? kWhite : Palette::kGrey);
    expertInfo.onLine = expert.onLine;
}

void ExpertTalkLayer::receiveChats(const std::vector<FriendEvent>& events) {
    ChatLayer::receiveEvents(events, getChatLayer());
}

void ExpertTalkLayer::getRecordResult() {
    if (ChatLayer* chat = getChatLayer()) chat->reloadTable();
}

void ExpertTalkLayer::finishCallback() {
    Global::playButtonEffect();
    // The confirm comes back through sureFinishTalk without an argument, so the button that asked
    // is remembered here.
    finishMode = FinishMode::FinishButton;
    Global::getTip(TipKind::EndTalk);
}

void ExpertTalkLayer::exitCallback() {
    Global::playButtonEffect();
    // Once the talk is over there is nothing to confirm.
    if (isFinished) return close();
    finishMode = FinishMode::ExitButton;
    Global::getTip(TipKind::EndTalk);
}

// The part common to both ways of ending. Callers test isFinished first, so the state is stored
// and sent once per talk.
void ExpertTalkLayer::endTalk() {
    isFinished = true;
    setIsInviteTeacher(InviteState::None);
    unschedule(&ExpertTalkLayer::receiveFriendInfo);
    finishButton->setVisible(false);
    if (ChatLayer* chat = getChatLayer()) chat->removeFromParent();
}

void ExpertTalkLayer::sureFinishTalk() {
    // The teacher may have ended the talk while the dialog was open; a confirm then must not send
    // a second end.
    if (isFinished) return;
    endTalk();
    sendTalkEvent(FriendEventType::TalkFinished, expertUid, storyId, "", inviteId);
    if (finishMode == FinishMode::ExitButton) return close();
    addCommentLayer();
}

// A repeated end, or one that crosses the parent's own, is only acknowledged.
void ExpertTalkLayer::receiveFinishChatFromServer(const FriendEvent& event) {
    // The empty test is needed because a talk opened without an invitation would otherwise match
    // an event without one.
    if (event.msg3.empty() || event.msg3 != inviteId) return;
    NetworkUtil::getInstance()->unUserEvent(event.msgId);
    if (isFinished) return;
    endTalk();
    addCommentLayer();
    Global::showInfo(Text::teacherEndedTalk);
}

void ExpertTalkLayer::addCommentLayer() {
    // If the talk ends before the teacher's record has come, expertInfo is still blank and the uid
    // stands in for the name.
    showLayer(ExpertCommentLayer::create(expertUid, expertInfo.uid.empty() ? expertUid : expertInfo.shownName()));
}
