/*
 * Works through a teacher's queue of invitations, one talk at a time. The front of inviteList is
 * the next or current talk: getCommentStoryInfo asks for its story and notes its inviteId, and the
 * story's arrival opens the panel and the chat and tells the parent. An invitation stays in the
 * queue while its talk runs, and leaves it when either side ends the talk, which also clears
 * inviteId and the story's id. Changes of the queue end in setWaitCount, which keeps the published
 * length in step.
 */
#include "screens/teachers/ParentTalkLayer.h"

#include <algorithm>
#include <utility>

#include "protocol/NetworkUtil.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/social/ChatLayer.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/EmptyNote.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/TalkEvent.h"

namespace {

constexpr Vec2 kPanelPosition{kWinCenter.x + 50, kWinCenter.y - 60};
constexpr Vec2 kTitlePosition{400, 820};
constexpr Size kStoryFrame{760, 715};
constexpr Vec2 kStoryFramePosition{395, 420};
constexpr Vec2 kStoryPanelOffset{-780, 0};
// The buttons of the talk and the online switch stand side by side in the band between the panel's top border and
// the chat: below the story's frame they would hang off the panel, and a larger switch would reach into the chat.
constexpr Vec2 kTalkButtonPosition{880, 810};
constexpr Vec2 kRetryPosition{380, 500};
constexpr Vec2 kOnlinePosition{1140, 810};
constexpr float kTopButtonScale = 0.8f;
constexpr Vec2 kChatPosition{500, 50};
constexpr float kEventPollSeconds = 3;

// The list's name stands in white on the coral band of a box's header.
constexpr Size kTitleBand{620, 80};
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).outlined(Palette::kBrown, 3).fit(560);

// The caption may take the picture's width less 30, which leaves 15 free at either side.
Node* makeSwitchFace(std::string_view picture, TextId caption) {
    auto* face = makeSprite(picture);
    face->add(makeLabel(caption, kCaptionStyle.fit(face->getWidth() - 30)), face->getCenter());
    return face;
}

}  // namespace

REGISTER_SCREEN(ParentTalkLayer, {.open = openLayer<ParentTalkLayer>});

ParentTalkLayer::ParentTalkLayer(const std::vector<InviteTeacherInfo>& invitations)
    : PanelLayer(Backdrop::BlurredHub), inviteList(invitations) {
    // Loaded once here and handed to the panel of every story that follows.
    itemInfoList = MySqlite::catalogue()->getAllItemInfo();
    addBackGround();
    addMenu();
    schedule(&ParentTalkLayer::receiveFriendInfo, kEventPollSeconds);
}

void ParentTalkLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("ranklistbg.png"), kPanelPosition);
    addRibbon(bgSprite, "parentlabel.png");
    bgSprite->add(makeNineSlice("bluetitle.png", kTitleBand), kTitlePosition);
    bgSprite->add(makeLabel(Text::teacherDeskTitle, kTitleStyle), kTitlePosition);
    bgSprite->add(makeNineSlice("setstorybg.png", kStoryFrame), kStoryFramePosition);
    // The story has a node of its own, so it can be replaced by removing the children while the
    // frame behind it stays.
    storyNode = bgSprite->add(Node::create(), {});
    // Until the first story comes.
    storyNode->add(makeEmptyNote("emptycheck.png", Text::noStoriesToCheck, kStoryFrame.width - 60),
                   kStoryFramePosition);
}

void ParentTalkLayer::addMenu() {
    Menu* menu = addMenuTo(bgSprite, 1);
    // The next and finish buttons share one position, so no more than one of them may be visible
    // at a time.
    nextButton = addButton(menu, Text::nextTalk, "surebtn01.png", kTalkButtonPosition, [this] { nextCallback(); });
    finishButton =
        addButton(menu, Text::finishTalk, "surebtn01.png", kTalkButtonPosition, [this] { finishCallback(); });
    retryButton = addButton(menu, Text::retry, "surebtn01.png", kRetryPosition, [this] {
        Global::playButtonEffect();
        getCommentStoryInfo();
    });
    for (MyButton* button : {nextButton, finishButton}) button->setScale(kTopButtonScale);
    for (MyButton* button : {nextButton, finishButton, retryButton}) button->setVisible(false);
    addOnlineBtn(menu);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { exitCallback(); });
}

void ParentTalkLayer::addOnlineBtn(Node* menu) {
    // The faces name what a press will do, not the present state: index 0 offers to go online,
    // index 1 to go offline.
    onlineToggle = MenuItemToggle::create(
        {makeSwitchFace("surebtn01.png", Text::goOnline), makeSwitchFace("refusebtn01.png", Text::goOffline)});
    onlineToggle->setSelectedIndex(UserInfo::getInstance()->onLine == 1 ? 1 : 0);
    onlineToggle->setScale(kTopButtonScale);
    addButton(menu, onlineToggle, kOnlinePosition, [this] { onlineCallback(); });
}

void ParentTalkLayer::onlineCallback() {
    UserInfo* user = UserInfo::getInstance();
    // Just 0 and 1 are swapped; another value is left alone. The face is then set from the state
    // itself, so the switch cannot drift away from it.
    if (user->onLine == 0 || user->onLine == 1) user->setOnLine(1 - user->onLine);
    onlineToggle->setSelectedIndex(user->onLine == 1 ? 1 : 0);
}

void ParentTalkLayer::receiveFriendInfo(float) {
    NetworkUtil::getInstance()->getFriendEvent(ownUid());
}

// Memory, server and the user's database take the same number. The talk in progress is counted
// too, since its invitation is still in the list.
void ParentTalkLayer::setWaitCount(int count) {
    UserInfo::getInstance()->waitCount = count;
    NetworkUtil::getInstance()->updateWaitCount(ownUid(), count);
    MySqlite::user()->setWaitCount(count);
}

// The queue.

void ParentTalkLayer::updateInviteList(const std::vector<InviteTeacherInfo>& invitations) {
    // Taken before anything is appended, because an invitation into an empty queue starts a talk
    // at once, while one that joins a queue waits.
    const bool wasEmpty = inviteList.empty();
    // The same invitation can come again with a later answer, so it is added by its id just once.
    for (const InviteTeacherInfo& invitation : invitations)
        if (!isHaveInvite(invitation.inviteId)) inviteList.push_back(invitation);
    if (wasEmpty && !inviteList.empty()) {
        getCommentStoryInfo();
        Global::showResultInfo(Text::newInvitation, this);
    } else if (!wasEmpty && isTalking()) {
        // A longer queue can change which button the running talk should offer.
        showTalkButtons();
    }
    setWaitCount(static_cast<int>(inviteList.size()));
}

void ParentTalkLayer::removeObjFromInviteList(const std::string& id) {
    const auto entry = std::ranges::find(inviteList, id, &InviteTeacherInfo::inviteId);
    if (entry != inviteList.end()) inviteList.erase(entry);
}

bool ParentTalkLayer::isHaveInvite(const std::string& id) const {
    return std::ranges::find(inviteList, id, &InviteTeacherInfo::inviteId) != inviteList.end();
}

void ParentTalkLayer::showTalkButtons() {
    nextButton->setVisible(isNextBtnVisible());
    finishButton->setVisible(isFinishBtnVisible());
}

void ParentTalkLayer::getCommentStoryInfo() {
    // With nobody waiting there is no front to read, so this ends in a note.
    if (inviteList.empty()) return Global::showResultInfo(Text::nobodyWaiting, this);
    const InviteTeacherInfo& first = inviteList.front();
    NetworkUtil::getInstance()->getStoryInfoById(first.storyId);
    isAwaitingStory = true;
    // Noted so that getStoryInfoSuccess can tell whether the front is still the invitation it
    // asked for. The invitation itself stays in the list.
    inviteId = first.inviteId;
    headList.get(first.uid);
}

void ParentTalkLayer::getStoryInfoSuccess(const StoryInfo& story) {
    Global::removeWaitTip();
    // Only the story of the first invitation is awaited.
    if (inviteList.empty() || inviteList.front().inviteId != inviteId || isTalking()) return;
    // Stories can be asked for elsewhere too; one with another id is not taken for the talk.
    if (story.storyId != inviteList.front().storyId) return;
    isAwaitingStory = false;
    retryButton->setVisible(false);
    // Set before the steps below, since the panel, the chat and the event to the parent read the
    // story from here.
    currentStory = story;
    showTalkButtons();
    NetworkUtil::getInstance()->updateInviteStatus(inviteId, InviteStatus::Talking);
    addStoryInfo();
    addChatLayer();
    sendTalkEvent(FriendEventType::TalkStarted, currentStory.uid, currentStory.storyId, currentStory.storyName,
                  inviteId);
}

void ParentTalkLayer::getStoryInfoFail() {
    Global::removeWaitTip();
    // The flag is cleared as it is read, so one request reports one failure, and a failed story
    // that was not awaited is passed over.
    if (!std::exchange(isAwaitingStory, false) || isTalking()) return;
    Global::showResultInfo(Text::talkStoryFailed, this);
    retryButton->setVisible(true);
    nextButton->setVisible(false);
    finishButton->setVisible(false);
}

void ParentTalkLayer::addStoryInfo() {
    // Takes away the empty note before the first story, and the former story before a later one.
    storyNode->removeAllChildren();
    storyNode->add(ShowStoryLayer::create(currentStory, itemInfoList, headList.get(currentStory.uid)),
                   kStoryPanelOffset);
}

void ParentTalkLayer::addChatLayer() {
    const auto database = MySqlite::user();
    // Opening the chat counts as reading, so the parent's waiting messages are marked as read.
    database->setNotReadToRead(currentStory.uid);
    if (ChatLayer* chat = getChatLayer()) {
        // A chat that is still open is turned to the new parent instead of being built again; with
        // the same parent it is left as it is.
        if (chat->getChatUid() != currentStory.uid) chat->changeChatInfo(currentStory.uid, currentStory.name);
        return;
    }
    auto* chat = ChatLayer::create(currentStory.uid, currentStory.name, headList);
    bgSprite->addChild(chat, 0, ChildTag::Chat);
    chat->setPosition(kChatPosition);
}

ChatLayer* ParentTalkLayer::getChatLayer() const {
    return bgSprite->getChildByTag<ChatLayer>(ChildTag::Chat);
}

// Ending a talk.

void ParentTalkLayer::nextCallback() {
    Global::playButtonEffect();
    // Idle, after the parent has ended the talk: the first waiting invitation is the next talk.
    if (!isTalking()) {
        // Hidden until the story comes, so that a second press cannot ask again. If the request
        // fails, the retry button takes over.
        nextButton->setVisible(false);
        Global::getWaitTip();
        return getCommentStoryInfo();
    }
    askToEnd(FinishMode::Next);
}

void ParentTalkLayer::finishCallback() {
    Global::playButtonEffect();
    if (isTalking()) askToEnd(FinishMode::Finish);
}

void ParentTalkLayer::exitCallback() {
    Global::playButtonEffect();
    if (isTalking()) return askToEnd(FinishMode::Leave);
    // A teacher who leaves the screen goes offline. During a talk the same happens in
    // sureFinishCurrentTalk, after the confirm.
    UserInfo::getInstance()->setOnLine(0);
    close();
}

void ParentTalkLayer::askToEnd(FinishMode mode) {
    // The confirm carries no argument, so what should follow the end is remembered here.
    finishMode = mode;
    Global::getTip(TipKind::EndTalk);
}

// The talk leaves the queue, on the server too, and its parent hears of it.
void ParentTalkLayer::endCurrentTalk() {
    // The removal, the status and the event to the parent all need inviteId, and the event also
    // needs the story, so both are cleared last. The count is taken after the removal: with three
    // in the queue, 2 is published.
    removeObjFromInviteList(inviteId);
    nextButton->setVisible(false);
    finishButton->setVisible(false);
    NetworkUtil::getInstance()->updateInviteStatus(inviteId, InviteStatus::Done);
    sendFinishCommentInfo();
    setWaitCount(static_cast<int>(inviteList.size()));
    if (ChatLayer* chat = getChatLayer()) chat->removeFromParent();
    currentStory.storyId.clear();
    inviteId.clear();
}

void ParentTalkLayer::sureFinishCurrentTalk() {
    // The parent may have ended the talk while the dialog was open, and then there is nothing left
    // to end.
    if (!isTalking()) return;
    endCurrentTalk();
    switch (finishMode) {
        // The finished invitation has left the list by now, so the front is already the next one.
        case FinishMode::Next: Global::getWaitTip(); return getCommentStoryInfo();
        case FinishMode::Finish: return Global::showResultInfo(Text::nobodyWaiting, this);
        case FinishMode::Leave: UserInfo::getInstance()->setOnLine(0); return close();
        case FinishMode::None: return;
    }
}

void ParentTalkLayer::sendFinishCommentInfo() {
    sendTalkEvent(FriendEventType::TalkFinished, currentStory.uid, currentStory.storyId, "", inviteId);
}

void ParentTalkLayer::receiveFinishChatFromServer(const FriendEvent& event) {
    // Between talks inviteId is empty, and without the first test an event without an id would
    // match it.
    if (event.msg3.empty() || event.msg3 != inviteId) return;
    // Much like endCurrentTalk, but no event goes back, since the parent is the one who ended the
    // talk; the received event is acknowledged instead.
    removeObjFromInviteList(inviteId);
    NetworkUtil::getInstance()->updateInviteStatus(inviteId, InviteStatus::Done);
    setWaitCount(static_cast<int>(inviteList.size()));
    if (ChatLayer* chat = getChatLayer()) chat->removeFromParent();
    Global::showResultInfo(Text::parentEndedTalk, this);
    NetworkUtil::getInstance()->unUserEvent(event.msgId);
    // The next talk does not start by itself. If others are waiting, the button appears, and
    // nextCallback then finds no talk running and asks for the front's story.
    nextButton->setVisible(!inviteList.empty());
    finishButton->setVisible(false);
    currentStory.storyId.clear();
    inviteId.clear();
}

void ParentTalkLayer::receiveChats(const std::vector<FriendEvent>& events) {
    ChatLayer::receiveEvents(events, getChatLayer());
}

void ParentTalkLayer::getRecordResult() {
    // Between talks there is no chat to refresh.
    if (ChatLayer* chat = getChatLayer()) chat->reloadTable();
}
