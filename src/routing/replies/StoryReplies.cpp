// Who hears of a single story: saved, fetched or withdrawn.
#include "model/UserInfo.h"
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/UploadCollectStoryLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "screens/social/CommentLayer.h"
#include "ui/Layers.h"

namespace {

// A member of the open set, unless a player has asked; else the story of a comment, or of the book's history.
void getStoryInfoByIdCallback(const UserInfo::StoryInfo& story) {
    if (auto* player = findLayer<PlayStory>(LayerTag::PlayStory)) return player->getStoryInfoSuccess(story);
    if (auto* set = UserInfo::getInstance()->showStorySetLayer.get()) return set->getStoryInfoSuccess(story);
    toLayer<CommentLayer, LayerTag::Comment, &CommentLayer::getSendStoryInfoSuccess>(story);
    toBook<&ReplayLayer::getHistoryInfoSuccess>(story);
}

void getStoryInfoByIdFail() {
    if (auto* player = findLayer<PlayStory>(LayerTag::PlayStory)) return player->getStoryInfoFail();
    if (auto* set = UserInfo::getInstance()->showStorySetLayer.get()) return set->getStoryInfoFail();
    if (auto* comments = findLayer<CommentLayer>(LayerTag::Comment)) return comments->getSendStoryInfoFail();
    toBook<&ReplayLayer::getHistoryInfoFail>();
}

template <auto method>
constexpr auto toStoryPanel = [](const auto&... values) {
    if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) (panel->*method)(values...);
};

void getStoryInfoByIdOtherCallback(const UserInfo::StoryInfo& story) {
    if (auto* set = findLayer<BedtimeStorySetLayer>(LayerTag::BedtimeStorySet)) return set->getStoryInfoSuccess(story);
    toBook<&ReplayLayer::getBuyStoryInfoSuccess>(story);
}

void getStoryInfoByIdOtherFail() {
    if (auto* set = findLayer<BedtimeStorySetLayer>(LayerTag::BedtimeStorySet)) return set->getStoryInfoFail();
    toBook<&ReplayLayer::getBuyStoryInfoFail>();
}

void deleteStoryResult(bool ok) {
    if (auto* limit = findLayer<MaxUploadStoryNumLayer>(LayerTag::MaxUploadStoryNum))
        return limit->deleteStoryResult(ok);
    toBook<&ReplayLayer::deleteStoryResult>(ok);
}

void saveStoryResult(bool ok) {
    if (auto* book = findLayer<ReplayLayer>(LayerTag::Replay); book && book->saveStoryResult(ok)) return;
    if (auto* form = UserInfo::getInstance()->uploadStoryAddLayer.get()) return form->uploadResult(ok);
    if (auto* uploads = findLayer<UploadStoryLayer>(LayerTag::UploadStory); uploads && uploads->getSetForm())
        return uploads->getSetForm()->uploadResult(ok);
    if (auto* result = findLayer<ResultLayer>(LayerTag::Result)) result->uploadStoryResult(ok);
}

}  // namespace

void routeStoryReplies(ReplyTable& replies) {
    // Saving.
    replies.saveStory.onReply = [] { saveStoryResult(true); };
    replies.saveStory.onFailure = [] { saveStoryResult(false); };

    // Fetching.
    replies.getStoryInfoById.onReply = getStoryInfoByIdCallback;
    replies.getStoryInfoById.onFailure = getStoryInfoByIdFail;
    replies.getStoryInfoByIdOther.onReply = getStoryInfoByIdOtherCallback;
    replies.getStoryInfoByIdOther.onFailure = getStoryInfoByIdOtherFail;

    // What the detail panel shows of its story.
    replies.getCommentListByStoryId.onReply = toStoryPanel<&ShowStoryLayer::getCommentListSuccess>;
    replies.getCommentListByStoryId.onFailure = toStoryPanel<&ShowStoryLayer::getCommentListFail>;
    replies.getRewardList.onReply = toStoryPanel<&ShowStoryLayer::getRewardListSuccess>;
    replies.getRewardList.onFailure = toStoryPanel<&ShowStoryLayer::getRewardListFail>;

    // Withdrawing.
    replies.setStoryShow.onReply = [] { deleteStoryResult(true); };
    replies.setStoryShow.onFailure = [] { deleteStoryResult(false); };
    replies.deleteStoryById.onReply = [] { toBook<&ReplayLayer::deleteStoryResult>(true); };
    replies.deleteStoryById.onFailure = [] { toBook<&ReplayLayer::deleteStoryResult>(false); };
}
