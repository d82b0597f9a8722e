// Who hears each reply and each failure, a file for each family of requests. A route gives a row of the ReplyTable a
// receiver, which gets the reply already parsed and looks its screen up at that moment:
//
//     replies.getClassifyList.onReply = getClassifyListCallback;  // void(const std::vector<UserInfo::StoryTagInfo>&)
//     replies.getClassifyList.onFailure = [] { ... };
#pragma once

#include "protocol/NetworkUtil.h"
#include "protocol/replies/ReplyTable.h"

void routeActivityReplies(ReplyTable& replies);
void routeCommentReplies(ReplyTable& replies);
void routeCrowdfundingReplies(ReplyTable& replies);
void routeFileReplies(ReplyTable& replies);
void routeFriendReplies(ReplyTable& replies);
void routeLoginReplies(ReplyTable& replies);
void routeServerReplies(ReplyTable& replies);
void routeShopReplies(ReplyTable& replies);
void routeStoryReplies(ReplyTable& replies);
void routeStoryListReplies(ReplyTable& replies);
void routeTeacherReplies(ReplyTable& replies);
void routeUserReplies(ReplyTable& replies);
