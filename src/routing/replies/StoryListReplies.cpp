// Who hears of lists of stories and of their tags.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"

void routeStoryListReplies(ReplyTable& replies) {
    // The user's own stories.
    replies.getMyStoryList.onReply = toSynchro<&SynchroDataScene::receiveStoryInfo>;
    replies.getMyStoryList.onFailure = countForSynchro;

    // Stories to review.

    // Tags, and the stories that carry them.
}
