// Comments, reports and rewards.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::saveComment(const UserInfo::CommentInfo& comment) {
    Request::post(__func__, Service::Story, Form("comment").add("commentInfo", Wire::toJson(comment)));
}

void NetworkUtil::updateComment(const std::string& commentId, int tipoffStatus, const std::string& tipoffDesc) {
    Request::post(__func__, Service::Story,
                  Form("updateComment")
                      .add("commentId", commentId)
                      .add("tipoffStatus", tipoffStatus)
                      .add("tipoffDesc", tipoffDesc));
}

// The server takes the story's id under "uid" here.
void NetworkUtil::getCommentListByStoryId(const std::string& storyId) {
    Request::post(__func__, Service::Story, Form("getCommentByStoryId").add("uid", storyId));
}

void NetworkUtil::getCommentListBySendUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getCommentBySendUid").add("uid", uid));
}

void NetworkUtil::getCommentListByStoryUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getCommentByStoryUid").add("uid", uid));
}

void NetworkUtil::saveReward(const UserInfo::RewardInfo& reward) {
    Request::post(__func__, Service::Story, Form("rewardInfo").add("rewardInfo", Wire::toJson(reward)));
}

void NetworkUtil::getRewardList(const std::string& type, const std::string& data) {
    Request::post(__func__, Service::Story, Form("getRewardInfo").add("type", type).add("data", data));
}
