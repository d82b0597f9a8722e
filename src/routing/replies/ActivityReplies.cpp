// Who hears of the browse history, sign-in days, books, tips and prizes.
#include "routing/replies/Routes.h"

void routeActivityReplies([[maybe_unused]] ReplyTable& replies) {
    // The user's history and sign-in days.

    // Books.

    // Tips and prizes.
}
