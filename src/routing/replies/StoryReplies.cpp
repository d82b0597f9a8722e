// Who hears of a single story: saved, fetched or withdrawn.
#include "routing/replies/Routes.h"
#include "screens/editor/ResultLayer.h"
#include "ui/Layers.h"

namespace {

void saveStoryResult(bool ok) {
    if (auto* result = findLayer<ResultLayer>(LayerTag::Result)) result->uploadStoryResult(ok);
}

}  // namespace

void routeStoryReplies(ReplyTable& replies) {
    // Saving.
    replies.saveStory.onReply = [] { saveStoryResult(true); };
    replies.saveStory.onFailure = [] { saveStoryResult(false); };

    // Fetching.

    // Withdrawing.
}
