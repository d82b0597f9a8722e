// Who hears of comments: the lists of the comments screen, a comment written and a report sent.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/TipoffLayer.h"
#include "screens/social/WriteCommentLayer.h"
#include "screens/teachers/ExpertCommentLayer.h"

namespace {

template <auto method>
constexpr auto toComments = toLayer<CommentLayer, method>;

// Each of the comment dialog and the rating after a talk that is open.
void saveCommentResult(bool ok) {
    if (auto* dialog = findLayer<WriteCommentLayer>()) dialog->submitResult(ok);
    if (auto* rating = findLayer<ExpertCommentLayer>()) rating->submitResult(ok);
}

void updateCommentResult(bool ok) {
    if (auto* dialog = findLayer<TipoffLayer>()) dialog->tipoffResult(ok);
}

}  // namespace

void routeCommentReplies(ReplyTable& replies) {
    replies.getCommentListBySendUid.onReply = toComments<&CommentLayer::getSendCommentListSuccess>;
    replies.getCommentListBySendUid.onFailure = toComments<&CommentLayer::getSendCommentListFail>;
    replies.getCommentListByStoryUid.onReply = toComments<&CommentLayer::getReceiveCommentListSuccess>;
    replies.getCommentListByStoryUid.onFailure = toComments<&CommentLayer::getReceiveCommentListFail>;

    replies.saveComment.onReply = [] { saveCommentResult(true); };
    replies.saveComment.onFailure = [] { saveCommentResult(false); };
    replies.updateComment.onReply = [] { updateCommentResult(true); };
    replies.updateComment.onFailure = [] { updateCommentResult(false); };
}
