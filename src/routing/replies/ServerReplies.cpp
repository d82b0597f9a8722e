// Who hears of the server's time, its newest version and whether it answers.
#include "routing/replies/Routes.h"

void routeServerReplies([[maybe_unused]] ReplyTable& replies) {}
