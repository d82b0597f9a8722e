// Comments, ratings, likes and rewards. The server counts them for the story itself, once each.
#include <cmath>
#include <limits>

#include "server/methods/Methods.h"
#include "server/methods/Rewards.h"

namespace Server {
namespace {

void countOne(Store& store, const std::string& storyId, int StoryInfo::*counter) {
    store.stories.change(storyId, [&](StoryInfo& story) {
        if (story.*counter < std::numeric_limits<int>::max()) ++(story.*counter);
    });
}

Reply saveComment(Store& store, const Call& call) {
    const auto comment = sentRecord<CommentInfo>(call, "commentInfo", &CommentInfo::commentId, &CommentInfo::sendUid);
    if (!comment) return Reply::refusal();
    if (store.comments.add(*comment)) countOne(store, comment->receiveStoryId, &StoryInfo::commentNum);
    return Reply::done();
}

Reply reportComment(Store& store, const Call& call) {
    const auto status = call.number("tipoffStatus");
    return Reply::doneIf(status && store.comments.change(call.text("commentId"), [&](CommentInfo& comment) {
        comment.tipoffStatus = *status;
        comment.tipoffDesc = call.text("tipoffDesc");
    }));
}

const std::string kRating = std::to_string(toInt(CommentType::Rating));

// What the call's "uid" has written: comments and ratings alike.
Reply listSentComments(Store& store, const Call& call) {
    return json(newestFirst(store.comments.of(call.text("uid"))));
}

// What was said to the call's "uid": the comments on their stories, as the comments name the stories' owner, and the
// ratings of them.
Reply listReceivedComments(Store& store, const Call& call) {
    return json(store.comments.select({.condition = "receiver = ?1", .order = "arrival DESC"}, {call.text("uid")}));
}

// The comments on a story, or the ratings of a teacher.
template <bool wantsRatings>
Reply listAbout(Store& store, const Call& call) {
    return json(
        store.comments.select({.condition = wantsRatings ? "subject = ?1 AND kind = ?2" : "subject = ?1 AND kind <> ?2",
                               .order = "arrival DESC"},
                              {call.text("uid"), kRating}));
}

Reply saveLike(Store& store, const Call& call) {
    const auto like = sentRecord<UpInfo>(call, "upInfo", &UpInfo::storyId, &UpInfo::upUid);
    if (!like) return Reply::refusal();
    if (store.likes.add(*like)) countOne(store, like->storyId, &StoryInfo::upNum);
    return Reply::done();
}

// The money itself is credited from the order that comes with it, and the reward counts for the story only beside
// that order. The story and its author are the server's to say.
Reply saveReward(Store& store, const Call& call) {
    auto reward = sentRecord<RewardInfo>(call, "rewardInfo", &RewardInfo::storyId, &RewardInfo::rewardUid);
    const auto story = reward ? store.stories.find(reward->storyId) : std::nullopt;
    const bool isWholeYuan = reward && reward->rewardMoney == std::floor(reward->rewardMoney);
    if (!story || !isWholeYuan || reward->rewardMoney < kLeastRewardYuan || reward->rewardMoney > kMostRewardYuan ||
        reward->rewardUid == story->uid || !store.users.has(reward->rewardUid))
        return Reply::refusal();
    reward->uid = story->uid;
    reward->storyName = story->storyName;
    pairRewardRecord(store, *reward);
    return Reply::done();
}

Reply listRewards(Store& store, const Call& call) {
    if (call.text("type") != "storyId") return Reply::refusal();
    return json(newestFirst(store.rewards.about(call.text("data"))));
}

constexpr Method kMethods[] = {
    {Service::Story, "comment", saveComment},
    {Service::Story, "updateComment", reportComment},
    {Service::Story, "getCommentByStoryId", listAbout<false>},
    {Service::Story, "getCommentBySendUid", listSentComments},
    {Service::Story, "getCommentByStoryUid", listReceivedComments},
    {Service::Story, "getExpertCommentList", listAbout<true>},
    {Service::Story, "upInfo", saveLike},
    {Service::Story, "getUpInfo", listOfUser<&Store::likes>},
    {Service::Story, "rewardInfo", saveReward},
    {Service::Story, "getRewardInfo", listRewards},
};

}  // namespace

std::span<const Method> feedbackMethods() {
    return kMethods;
}

}  // namespace Server
