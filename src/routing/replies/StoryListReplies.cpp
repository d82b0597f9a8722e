// Who hears of lists of stories and of their tags.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/editor/ChooseClassifyLayer.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/UiLayer.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "screens/reading/ReadLayer.h"
#include "ui/Layers.h"

namespace {

void getClassifyListCallback(const std::vector<UserInfo::StoryTagInfo>& tags) {
    if (auto* picker = findLayer<ChooseClassifyLayer>(LayerTag::ChooseClassify))
        return picker->getClassifyListSuccess(tags);
    if (auto* overlay = findUiLayer()) overlay->getClassifyListSuccess(tags);
    if (auto* reader = findLayer<ReadLayer>(LayerTag::Read)) reader->getClassifyListSuccess(tags);
}

void getClassifyListFail() {
    if (auto* picker = findLayer<ChooseClassifyLayer>(LayerTag::ChooseClassify)) picker->getClassifyListFail();
}

}  // namespace

void routeStoryListReplies(ReplyTable& replies) {
    // The user's own stories.
    replies.getMyStoryList.onReply =
        toEach<toSynchro<&SynchroDataScene::receiveStoryInfo>, toBook<&ReplayLayer::getMyStoryListSuccess>>;
    replies.getMyStoryList.onFailure = toEach<countForSynchro, toBook<&ReplayLayer::getMyStoryListFail>>;

    // Stories to review.

    // Tags, and the stories that carry them.
    replies.getClassifySearchList.onReply =
        toLayer<BedtimeStoryLayer, LayerTag::BedtimeStory, &BedtimeStoryLayer::getBedtimeStoryListSuccess>;
    replies.getClassifySearchList.onFailure =
        toLayer<BedtimeStoryLayer, LayerTag::BedtimeStory, &BedtimeStoryLayer::getBedtimeStoryListFail>;
    replies.getClassifyList.onReply = getClassifyListCallback;
    replies.getClassifyList.onFailure = getClassifyListFail;
}
