// Who hears of a single story: saved, fetched or withdrawn.
#include "model/UserInfo.h"
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/profile/HelpLayer.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/UploadCollectStoryLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "screens/shop/ShowPropLayer.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/EmailLayer.h"
#include "screens/teachers/ParentTalkLayer.h"
#include "ui/Layers.h"

namespace {

// A member of the open set, unless a player has asked; otherwise each open screen that asks for single stories, and
// then the teacher's desk its talk's story, or else the book of my stories.
void getStoryInfoByIdCallback(const UserInfo::StoryInfo& story) {
    // The player and the open set each end the delivery. The set comes from a pointer kept in
    // UserInfo rather than from a search for the layer, and null there means that there is none to
    // tell.
    if (auto* player = findLayer<PlayStory>()) return player->getStoryInfoSuccess(story);
    if (auto* set = UserInfo::getInstance()->showStorySetLayer.get()) return set->getStoryInfoSuccess(story);
    // These three do not return, so one story can reach several of them. With the comments and the
    // desk both open, both take it, and only the book at the end is passed over.
    toLayer<CommentLayer, &CommentLayer::getSendStoryInfoSuccess>(story);
    toLayer<PersonalInfoLayer, &PersonalInfoLayer::showBrowseStorySuccess>(story);
    toLayer<EmailLayer, &EmailLayer::getFriendStoryInfoSuccess>(story);
    if (auto* desk = findLayer<ParentTalkLayer>()) return desk->getStoryInfoSuccess(story);
    toBook<&ReplayLayer::getHistoryInfoSuccess>(story);
}

// A failure goes to the first of them only.
void getStoryInfoByIdFail() {
    if (auto* player = findLayer<PlayStory>()) return player->getStoryInfoFail();
    if (auto* set = UserInfo::getInstance()->showStorySetLayer.get()) return set->getStoryInfoFail();
    // From here on the failure differs from the story. With the comments and the mail both open, a
    // story goes to both, but a failure stops at the comments.
    if (auto* comments = findLayer<CommentLayer>()) return comments->getSendStoryInfoFail();
    if (auto* profile = findLayer<PersonalInfoLayer>()) return profile->showBrowStoryFail();
    if (auto* mail = findLayer<EmailLayer>()) return mail->getFriendStoryInfoFail();
    if (auto* desk = findLayer<ParentTalkLayer>()) return desk->getStoryInfoFail();
    toBook<&ReplayLayer::getHistoryInfoFail>();
}

// Accepts any number of values, so one route serves replies that carry a list and failures that
// carry nothing. The panel is read from UserInfo at the moment of the reply; with none there, the
// reply is dropped.
template <auto method>
constexpr auto toStoryPanel = [](const auto&... values) {
    if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) (panel->*method)(values...);
};

// Strictly one receiver: the bedtime set, then the prop's contents, then the book. The failure
// below must keep this order, so that the screen which would take the story also hears that it
// won't come.
void getStoryInfoByIdOtherCallback(const UserInfo::StoryInfo& story) {
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return set->getStoryInfoSuccess(story);
    if (auto* contents = findLayer<ShowPropLayer>()) return contents->getStoryInfoSuccess(story);
    toBook<&ReplayLayer::getBuyStoryInfoSuccess>(story);
}

void getStoryInfoByIdOtherFail() {
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return set->getStoryInfoFail();
    if (auto* contents = findLayer<ShowPropLayer>()) return contents->getStoryInfoFail();
    toBook<&ReplayLayer::getBuyStoryInfoFail>();
}

void deleteStoryResult(bool ok) {
    // The limit dialog goes before the book and keeps the result from it. Only setStoryShow comes
    // through here; deleteStoryById goes straight to the book, whether or not the dialog is open.
    if (auto* limit = findLayer<MaxUploadStoryNumLayer>()) return limit->deleteStoryResult(ok);
    toBook<&ReplayLayer::deleteStoryResult>(ok);
}

void saveStoryResult(bool ok) {
    // The book is asked first and answers whether the result was its own. On false the search goes
    // on, so an open book does not by itself swallow the result of an upload.
    if (auto* book = findLayer<ReplayLayer>(); book && book->saveStoryResult(ok)) return;
    if (auto* form = UserInfo::getInstance()->uploadStoryAddLayer.get()) return form->uploadResult(ok);
    // The uploads screen counts only while it has a set form. Without one the result passes on to
    // the result layer, even though the uploads screen is open.
    if (auto* uploads = findLayer<UploadStoryLayer>(); uploads && uploads->getSetForm())
        return uploads->getSetForm()->uploadResult(ok);
    if (auto* result = findLayer<ResultLayer>()) result->uploadStoryResult(ok);
}

}  // namespace

void routeStoryReplies(ReplyTable& replies) {
    // Saving.
    replies.saveStory.onReply = [] { saveStoryResult(true); };
    replies.saveStory.onFailure = [] { saveStoryResult(false); };

    // Fetching.
    replies.getStoryInfoById.onReply = getStoryInfoByIdCallback;
    replies.getStoryInfoById.onFailure = getStoryInfoByIdFail;
    replies.getVideoTutorial.onReply = [](const UserInfo::StoryInfo& story) {
        // Two steps have to succeed, since the help layer is reached through the profile. If
        // either is absent the tutorial is dropped, and the failure below is treated likewise.
        if (auto* profile = findLayer<PersonalInfoLayer>(); profile && profile->getHelpLayer())
            profile->getHelpLayer()->getVideoSuccess(story);
    };
    replies.getVideoTutorial.onFailure = [] {
        if (auto* profile = findLayer<PersonalInfoLayer>(); profile && profile->getHelpLayer())
            profile->getHelpLayer()->getVideoFail();
    };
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
