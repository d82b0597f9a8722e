// One story at a time. The app sends the whole record for everything: an upload, a read, a like, a reward and a
// recommendation. It doesn't say which, nor who sends it, and the record may be an old copy.
#include "engine/base/Digest.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "server/methods/Methods.h"
#include "server/methods/Stories.h"

namespace Server {
namespace {

// The app saves a story with this verdict. The server clears it, so no copy that was fetched carries it.
constexpr std::string_view kVerdictOfTheEditor = " ";

// `story` with everything that its author decides taken from `source`.
StoryInfo withContent(StoryInfo story, const StoryInfo& source) {
    const auto take = [&](auto... field) { ((story.*field = source.*field), ...); };
    take(&StoryInfo::uid, &StoryInfo::name, &StoryInfo::storyId, &StoryInfo::storyName, &StoryInfo::storyBrief,
         &StoryInfo::storyBgId, &StoryInfo::pageNum, &StoryInfo::storyInfo, &StoryInfo::durationInfo,
         &StoryInfo::createTime, &StoryInfo::updateTime, &StoryInfo::type, &StoryInfo::isCharge, &StoryInfo::score,
         &StoryInfo::price, &StoryInfo::tagList, &StoryInfo::designResolution, &StoryInfo::imageBookInfo);
    return story;
}

std::string versionOf(const StoryInfo& story) {
    return sha256(Wire::toJson(withContent({}, story)));
}

bool isUpload(Store& store, const StoryInfo& sent, const StoryInfo& stored, const UserData& author) {
    const bool isFromReader =
        sent.readNum > stored.readNum || sent.upNum > stored.upNum || sent.rewardTimes > stored.rewardTimes;
    if (isFromReader) return false;
    const auto version = versionOf(sent);
    const bool differs = version != versionOf(stored);
    // Readers and reviewers can only hold a version that the server has had. Its author may return to one, too.
    if (differs && sent.verdict != kVerdictOfTheEditor && store.storyVersions.has(sent.storyId, version)) return false;
    if (sent.status == StoryStatus::Waiting) return differs || !isPublic(stored);
    // A trusted author's upload arrives as passed, just like a reader's copy.
    return sent.status == StoryStatus::Passed && author.defPass == 1 && differs;
}

StoryInfo uploaded(const StoryInfo& sent, const StoryInfo& stored, const UserData& author) {
    auto story = withContent(stored, sent);
    story.status = author.defPass == 1 ? StoryStatus::Passed : StoryStatus::Waiting;
    story.verdict.clear();
    story.isShow = 1;
    story.mark |= author.defBoutique;
    story.daily |= author.defDays;
    return story;
}

Reply saveStory(Store& store, const Call& call) {
    const auto sent = sentRecord<StoryInfo>(call, "storyInfo", &StoryInfo::storyId, &StoryInfo::uid);
    if (!sent) return Reply::refusal();
    const auto stored = store.stories.find(sent->storyId);
    if (stored && stored->uid != sent->uid) return Reply::refusal();
    const auto author = store.users.find(sent->uid).value_or(UserData());

    auto story = stored.value_or(StoryInfo());
    if (!stored || isUpload(store, *sent, *stored, author)) {
        if (stored) store.storyVersions.add(story.storyId, versionOf(*stored));
        story = uploaded(*sent, story, author);
    }
    for (const auto counter : {&StoryInfo::upNum, &StoryInfo::readNum, &StoryInfo::repostNum})
        story.*counter = std::max(story.*counter, (*sent).*counter);
    if (story.recommendStatus == RecommendStatus::None && sent->recommendStatus != RecommendStatus::None)
        story.recommendStatus = author.defRecommend == 1 ? RecommendStatus::Granted : RecommendStatus::Requested;
    if (story.recommendStatus == RecommendStatus::Rewarded && sent->result == 1) story.result = 1;

    store.stories.put(story);
    countPublicStories(store, story.uid);
    return Reply::done();
}

// Also a withdrawn one, which its buyers still play.
Reply getStory(Store& store, const Call& call) {
    return json(store.stories.find(call.text("storyId")));
}

// A story that the server never had is as good as withdrawn, and the app deletes its own copy only after a yes.
Reply setShown(Store& store, const Call& call) {
    const auto isShow = call.number("isShow");
    if (isShow != 0 && isShow != 1) return Reply::refusal();
    auto story = store.stories.find(call.text("storyId"));
    if (!story) return Reply::doneIf(isShow == 0);
    story->isShow = *isShow;
    store.stories.put(*story);
    countPublicStories(store, story->uid);
    return Reply::done();
}

Reply deleteStory(Store& store, const Call& call) {
    const auto story = store.stories.find(call.text("storyId"));
    if (!story) return Reply::refusal();
    store.stories.removeRecord(*story);
    countPublicStories(store, story->uid);

    store.media.remove(LocalFileLayout::coverName(story->storyId));
    store.media.remove(LocalFileLayout::videoName(story->storyId));
    for (const auto& name : store.media.names()) {
        const auto page = Global::parseInt(name.substr(name.rfind('_') + 1));
        if (name == LocalFileLayout::narrationName(story->storyId, page)) store.media.remove(name);
    }
    return Reply::done();
}

constexpr Method kMethods[] = {
    {Service::Story, "saveStoryInfo", saveStory},
    {Service::Story, "getStoryById", getStory},
    {Service::Story, "isShowChange", setShown},
    {Service::Story, "delStory", deleteStory},
};

}  // namespace

std::span<const Method> storyMethods() {
    return kMethods;
}

}  // namespace Server
