/*
 * Leads a story from the tap to its player through a chain of replies. checkOwner asks whether the
 * user is blocked, then the owner is fetched, playStory fetches the media and startPlayStory opens
 * the player; the user's own story skips the first two requests. stage_ tells which reply is due,
 * and the pending counters tell when the last member or narration is in. A failed check ends in
 * giveUp, which removes the controller.
 */
#include "screens/playback/PlayStory.h"

#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryListLayer.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/PlayStoryLayer.h"
#include "screens/playback/PlayVideoStoryLayer.h"
#include "screens/reading/ReadLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/MyTableView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShopTipLayer.h"

namespace {

// A reply that can't be read reaches nobody, so the checks have an end of their own.
constexpr float kCheckPatienceSeconds = 30;
constexpr char kCheckDeadline[] = "checkDeadline";
// The lists mark the story as seen after the tap that played it, so that its row is not rebuilt under the finger.
constexpr float kBrowseRefreshSeconds = 0.1f;

void forOpenPlayers(auto visit) {
    if (auto* player = findLayer<AbsoluteMusicLayer>()) visit(*player);
    if (auto* player = findLayer<PlayStoryLayer>()) visit(*player);
    if (auto* player = findLayer<PlayVideoStoryLayer>()) visit(*player);
    if (auto* reader = findLayer<ReadLayer>()) visit(*reader);
}

}  // namespace

// The controller, which asks for the author and the narrations before it opens the player.
REGISTER_SCREEN(PlayStory, {.open = [] { showLayer(PlayStory::create(ScreenRegistry::sampleStory())); }});

PlayStory::PlayStory(const UserInfo::StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue)
    : story_(story), catalogue_(catalogue) {
    // Put off to the next step, because checkOwner looks for this node among the open layers and
    // may remove it. The caller can also still call setBrowseListAndTable.
    scheduleOnce(&PlayStory::checkOwner, 0);
}

PlayStory::~PlayStory() = default;

void PlayStory::setBrowseListAndTable(Node* screen, std::vector<std::string>* storyIds,
                                      const std::vector<MyTableView*>& tables) {
    browseScreen_ = screen;
    browsedIds_ = storyIds;
    browseTables_.assign(tables.begin(), tables.end());
}

void PlayStory::changeBrowseListAndTable(const std::string& storyId) {
    const auto refresh = [this, storyId](float) {
        // browsedIds_ points into that screen, so it may be touched only while the screen lives.
        // Without a browse list the handle is empty and nothing happens.
        if (!browseScreen_) return;
        browsedIds_->push_back(storyId);
        for (MyTableView* table : browseTables_)
            if (table) table->reloadKeepingPlace();
    };
    scheduleOnce("browsed " + storyId, refresh, kBrowseRefreshSeconds);
}

void PlayStory::checkOwner(float) {
    // Two fingers can press two play buttons at once.
    if (findLayer<PlayStory>() != this) return removeFromParent();

    const UserInfo* user = UserInfo::getInstance();
    if (story_.uid == user->uid) {
        owner_ = UserInfo::UserData{*user};
        return playStory();
    }
    stage_ = Stage::CheckingBlackList;
    Global::getWaitTip();
    // One deadline covers both checks and is not restarted between them: if the first reply takes
    // 20 seconds, the second has 10 left.
    scheduleOnce(
        kCheckDeadline, [this](float) { giveUp(Text::networkError); }, kCheckPatienceSeconds);
    // Asked for first, so that the picture is there when the player opens.
    MySqlite::getHead(story_.uid);
    NetworkUtil::getInstance()->isBlackListUser(story_.uid, user->uid);
}

void PlayStory::getIsBlackUserSuccess(bool isBlocked) {
    // A reply that comes twice or out of turn finds another stage and is dropped.
    if (stage_ != Stage::CheckingBlackList) return;
    if (isBlocked) return giveUp(Text::blockedFromStory);
    stage_ = Stage::FetchingOwner;
    NetworkUtil::getInstance()->getOtherInfoByUid(story_.uid);
}

void PlayStory::getIsBlackUserFail() {
    if (stage_ == Stage::CheckingBlackList) giveUp(Text::networkError);
}

void PlayStory::getOtherInfoSuccess(const UserInfo::UserData& owner) {
    if (stage_ != Stage::FetchingOwner) return;
    // Left running, the deadline would call giveUp and remove the controller in the middle of the
    // story.
    unschedule(kCheckDeadline);
    Global::removeWaitTip();
    owner_ = owner;
    playStory();
}

void PlayStory::getOtherInfoFail() {
    if (stage_ == Stage::FetchingOwner) giveUp(Text::networkError);
}

void PlayStory::playStory() {
    stage_ = Stage::FetchingMedia;
    if (story_.type == StoryType::StorySet) {
        std::string_view list = story_.storyInfo;
        // The list may end in a comma, as in "12,15,", which must not count as a third, empty id.
        if (list.ends_with(',')) list.remove_suffix(1);
        const auto memberIds = Global::strSeparateToVector(list, ",");
        // Counted before the first request goes out, since replies that find the counter at zero
        // are ignored.
        pendingMembers_ = static_cast<int>(memberIds.size());
        if (pendingMembers_ == 0) return startPlayStory();
        Global::getWaitTip();
        for (const std::string& id : memberIds) NetworkUtil::getInstance()->getStoryInfoById(id);
        return;
    }
    if (!isPagedStory(story_.type)) {
        // Zero means there is nothing to wait for. Otherwise the player opens on a later call to
        // startPlayStory.
        if (MySqlite::getAudioAndVideoFromServer(story_) == 0) startPlayStory();
        return;
    }
    pendingRecords_ = MySqlite::getRecordFromServer(story_);
    if (pendingRecords_ == 0) return startPlayStory();
    Global::getWaitTip();
}

void PlayStory::getStoryInfoSuccess(const UserInfo::StoryInfo& member) {
    if (pendingMembers_ == 0) return;
    members_.push_back(member);
    // Success and failure share the countdown. Of three members with one failure, the counter runs
    // 3, 2, 1, 0 and the set opens with two.
    getStoryInfoFail();
}

// A story that can't be fetched is left out.
void PlayStory::getStoryInfoFail() {
    // The test for zero comes first, so a stray reply can't take the counter below it.
    if (pendingMembers_ == 0 || --pendingMembers_ > 0) return;
    Global::removeWaitTip();
    startPlayStory();
}

void PlayStory::getRecordResult() {
    if (pendingRecords_ == 0 || --pendingRecords_ > 0) return;
    Global::removeWaitTip();
    startPlayStory();
}

void PlayStory::startPlayStory() {
    // Lets the player open once: a second call finds the stage at Playing.
    if (stage_ != Stage::FetchingMedia) return;
    stage_ = Stage::Playing;
    if (isAudioStory(story_.type)) {
        showLayer(AbsoluteMusicLayer::create(story_, owner_, this));
    } else if (story_.type == StoryType::Picture) {
        showLayer(PlayStoryLayer::create(story_, owner_, catalogue_, this));
    } else if (story_.type == StoryType::PictureBook) {
        showLayer(PlayStoryLayer::createImageBook(story_, owner_, this));
    } else if (story_.type == StoryType::ReadAloud) {
        auto* reader = ReadLayer::create(story_, this);
        if (!reader) return giveUp(Text::storyLoadFailed);
        showLayer(reader);
    } else if (story_.type == StoryType::Video) {
        showLayer(PlayVideoStoryLayer::create(story_, owner_, this));
    } else if (story_.type == StoryType::StorySet) {
        // The list plays each of them with a controller of its own.
        if (!hasLayer<StoryListLayer>()) showLayer(StoryListLayer::create(members_));
        // It has to go, or checkOwner could find it and turn away the controllers of the stories
        // played from the list.
        removeFromParent();
    } else {
        giveUp(Text::storyLoadFailed);
    }
}

void PlayStory::giveUp(const std::string& message) {
    Global::removeWaitTip();
    Global::showInfo(message);
    removeFromParent();
}

void PlayStory::agreeBuyStory() {
    forOpenPlayers([](auto& player) { Global::payRMB(player.getStory().price * kFenPerYuan, PayKind::Story); });
}

void PlayStory::refuseBuyStory() {
    // The players go before the controller that they were given.
    forOpenPlayers([](Node& player) { player.removeFromParent(); });
    removeFromParent();
}

void PlayStory::buyStorySuccess(PayType payType) {
    removeLayer<TipLayer>();
    forOpenPlayers([payType](auto& player) { player.buyStorySuccess(payType); });
}
