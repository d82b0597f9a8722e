// Who hears of a single story: saved, fetched or withdrawn.
#include "routing/replies/Routes.h"

void routeStoryReplies([[maybe_unused]] ReplyTable& replies) {
    // Saving.

    // Fetching.

    // Withdrawing.
}
