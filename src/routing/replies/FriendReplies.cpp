// Who hears of friends, the black list and user events.
#include "routing/replies/Routes.h"

void routeFriendReplies([[maybe_unused]] ReplyTable& replies) {
    // The friend list.

    // User events.

    // The black list.
}
