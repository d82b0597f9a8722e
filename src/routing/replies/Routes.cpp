/*
 * Hands one ReplyTable to each family's function in turn, which sets its receivers there; replies_
 * must already point to the table when this runs.
 */
#include "routing/replies/Routes.h"

void NetworkUtil::routeReplies() {
    routeActivityReplies(*replies_);
    routeCommentReplies(*replies_);
    routeCrowdfundingReplies(*replies_);
    routeFileReplies(*replies_);
    routeFriendReplies(*replies_);
    routeLoginReplies(*replies_);
    routeServerReplies(*replies_);
    routeShopReplies(*replies_);
    routeStoryReplies(*replies_);
    routeStoryListReplies(*replies_);
    routeTeacherReplies(*replies_);
    routeUserReplies(*replies_);
}
