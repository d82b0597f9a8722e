// Who hears of a single story: saved, fetched or withdrawn.
#include "model/UserInfo.h"
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/editor/ResultLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/UploadCollectStoryLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "ui/Layers.h"

namespace {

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
    replies.getStoryInfoById.onReply = toBook<&ReplayLayer::getHistoryInfoSuccess>;
    replies.getStoryInfoById.onFailure = toBook<&ReplayLayer::getHistoryInfoFail>;
    replies.getStoryInfoByIdOther.onReply = getStoryInfoByIdOtherCallback;
    replies.getStoryInfoByIdOther.onFailure = getStoryInfoByIdOtherFail;

    // Withdrawing.
    replies.setStoryShow.onReply = [] { deleteStoryResult(true); };
    replies.setStoryShow.onFailure = [] { deleteStoryResult(false); };
    replies.deleteStoryById.onReply = [] { toBook<&ReplayLayer::deleteStoryResult>(true); };
    replies.deleteStoryById.onFailure = [] { toBook<&ReplayLayer::deleteStoryResult>(false); };
}
