// Who hears of crowdfunding projects, their supports, and likes.
#include "routing/replies/Routes.h"

void routeCrowdfundingReplies([[maybe_unused]] ReplyTable& replies) {}
