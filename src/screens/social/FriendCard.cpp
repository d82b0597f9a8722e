// The card of the chosen user: head, name, number of stories, their total time, and the stories to play.
#include <algorithm>
#include <set>

#include "items/StoryCover.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/playback/PlayStory.h"
#include "screens/social/FriendLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Vec2 kHeadPosition{920, 680};
constexpr Color kCardColor{0, 97, 153};
constexpr TextStyle kCardStyle = TextStyle{46, kCardColor};
constexpr Size kStoryListSize{760, 400};
constexpr Vec2 kStoryListPosition{795, 130};
// Three whole rows at rest, so that the last one shown is never cut through its date; more are said by the arrow.
constexpr float kStoryRowHeight = kStoryListSize.height / 3;
constexpr float kStoryRowGap = 15;
constexpr Size kCoverSize{180, 110};
constexpr Color kStoryColor{117, 93, 86};

}  // namespace

void FriendLayer::clearContent() {
    contentNode->removeAllChildren();
    storyTable_ = nullptr;
    isAwaitingStories_ = false;
    cardUid_.clear();
}

void FriendLayer::showPlayerInfo(const UserData& user) {
    clearContent();
    cardUid_ = user.uid;
    addCardHead(user.uid, user);
    addCardLabels(user.name, user.uploadStoryNum);
    askForStories(user.uid);
    Global::getWaitTip();
}

// Until the sender's record comes, the profile opens with what the request tells of them.
void FriendLayer::showPlayerInfo(const FriendReceiveInfo& request) {
    clearContent();
    cardUid_ = request.sendUid;
    const UserData* record = getUserHonorFromList(request.sendUid);
    addCardHead(
        request.sendUid,
        record ? *record : makeFriend(request.sendUid, request.sendName, request.level, request.sendUploadStoryNum));
    if (!record) {
        isAwaitingHonor_ = true;
        NetworkUtil::getInstance()->getFriendInfoById(request.sendUid);
    }
    addCardLabels(request.sendName, request.sendUploadStoryNum);
    askForStories(request.sendUid);
    Global::getWaitTip();
}

// The lists come back in the order they were asked for, so the card's own is the answer to its last request. An empty
// list names nobody: only the count tells it from one that comes late for someone chosen before.
void FriendLayer::askForStories(const std::string& uid) {
    ++storyListsOnTheWay_;
    isAwaitingStories_ = true;
    NetworkUtil::getInstance()->getUserStoryList(uid);
}

bool FriendLayer::isCardsStoryList() {
    if (storyListsOnTheWay_ > 0) --storyListsOnTheWay_;
    return isAwaitingStories_ && storyListsOnTheWay_ == 0;
}

// The head opens the user's page.
void FriendLayer::addCardHead(const std::string& uid, const UserData& record) {
    if (MyButton* old = cardHead_) old->getParent()->removeFromParent();
    Texture* picture = headList.get(uid);
    auto* head = MyButton::createWithNode(makeHeadPicture(picture, {130, 130}, record.isVIP, record.isHallOfFameUser));
    cardHead_ = addButton(contentNode, head, kHeadPosition, [this, picture = Strong<Texture>(picture), record] {
        showUserInfoCallback(picture, record);
    });
}

void FriendLayer::showUserInfoCallback(Texture* picture, const UserData& user) {
    if (hasLayer<ShowUserLayer>()) return;
    showLayer(ShowUserLayer::create(user, picture, itemInfoList));
}

void FriendLayer::addCardLabels(std::string_view name, int stories) {
    contentNode->add(makeLabel(name, kCardStyle.left().fit(480)), {1036, 715});
    // Narrow enough to leave a gap before the count, which starts close to its centre.
    contentNode->add(makeLabel(Text::storyCountCaption, kCardStyle.fit(110)), {1082, 650});
    contentNode->add(makeLabel(fmt::format("{}", stories), kCardStyle.left().fit(200)), {1150, 650});
}

const FriendLayer::UserData* FriendLayer::getUserHonorFromList(const std::string& uid) const {
    const auto entry = std::ranges::find(honorList, uid, &UserData::uid);
    return entry == honorList.end() ? nullptr : &*entry;
}

void FriendLayer::getUserHonorSuccess(const UserData& user) {
    if (!std::exchange(isAwaitingHonor_, false)) return;
    if (!getUserHonorFromList(user.uid)) honorList.push_back(user);
    // The card may show someone else by now.
    const int selection = requestChooseIndex;
    if (getMode() == Requests && selection > 0 && requestList[selection - 1].sendUid == user.uid)
        addCardHead(user.uid, user);
}

// The page would have nothing to show of them.
void FriendLayer::getUserHonorFail() {
    if (!std::exchange(isAwaitingHonor_, false)) return;
    if (MyButton* head = cardHead_) head->setEnabled(false);
}

// The stories of someone chosen before are not the card's: its own are still to come.
void FriendLayer::showPlayerInfoSuccess(const std::vector<StoryInfo>& stories) {
    if (!isCardsStoryList()) return;
    if (std::ranges::any_of(stories, [this](const StoryInfo& story) { return story.uid != cardUid_; })) return;
    isAwaitingStories_ = false;
    Global::removeWaitTip();
    std::set<std::string> members;
    for (const StoryInfo& story : stories)
        if (story.type == StoryType::StorySet)
            std::ranges::move(StoryFacts::setMembers(story.storyInfo), std::inserter(members, members.end()));
    playerStoryList.clear();
    for (auto story = stories.rbegin(); story != stories.rend(); ++story)
        if (!members.contains(story->storyId)) playerStoryList.push_back(*story);

    contentNode->add(makeLabel(Text::totalTimeField, kCardStyle.fit(220)), {1050, 580});
    contentNode->add(makeLabel(StoryFacts::hoursMinutesAndSeconds(stories), kCardStyle.left().fit(330)), {1216, 580});
    storyTable_ = ListView::create(kStoryListSize, kStoryRowHeight, &playerStoryList,
                                   std::bind_front(&FriendLayer::buildStoryRow, this));
    contentNode->add(storyTable_, kStoryListPosition);
    addScrollHint(storyTable_);
}

void FriendLayer::showPlayerInfoFail() {
    if (!isCardsStoryList()) return;
    isAwaitingStories_ = false;
    Global::removeWaitTip();
    Global::showInfo(Text::userStoriesFailed);
}

void FriendLayer::buildStoryRow(Node* row, int index) {
    const StoryInfo& story = playerStoryList[index];
    const float middle = (kStoryRowHeight + kStoryRowGap) / 2;
    row->add(makeNineSlice("setcellbg.png", {760, kStoryRowHeight - kStoryRowGap}), {380, middle});
    row->add(StoryCover::create(story, kCoverSize), {140, middle});
    row->add(RollingLabel::create(story.storyName, 360, 46, kStoryColor), {430, middle + 30});
    row->add(makeLabel(StoryFacts::dateOf(story.updateTime), TextStyle{46, kStoryColor}.left().fit(360)),
             {250, middle - 30});
    addButton(addMenuTo(row), "playbutton01.png", {680, middle}, [this, story] { playStoryCallback(story); });
}

// A second tap while the first story opens plays nothing more.
void FriendLayer::playStoryCallback(const StoryInfo& story) {
    if (hasLayer<PlayStory>()) return;
    showLayer(PlayStory::create(story, itemInfoList));
}
