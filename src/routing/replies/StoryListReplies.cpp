// Who hears of lists of stories and of their tags.
#include "routing/replies/Routes.h"

void routeStoryListReplies([[maybe_unused]] ReplyTable& replies) {
    // The user's own stories.

    // Stories to review.

    // Tags, and the stories that carry them.
}
