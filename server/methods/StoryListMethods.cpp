// Lists and rankings of stories.
#include "model/Strings.h"
#include "server/methods/Methods.h"
#include "server/methods/Stories.h"

namespace Server {
namespace {

using Stories = std::vector<StoryInfo>;

// The app takes a shorter page as the last.
constexpr std::size_t kPageSize = 20;

Stories publicStories(Store& store) {
    return newestFirst(only(store.stories.all(), isPublic));
}

Reply page(const Stories& stories, const Call& call) {
    const auto start = call.number("startPos");
    if (!start || *start < 0) return Reply::refusal();
    const auto first = std::min<std::size_t>(*start, stories.size());
    const auto last = std::min(first + kPageSize, stories.size());
    return json(Stories(stories.begin() + first, stories.begin() + last));
}

template <class Value>
Stories highestFirst(Stories stories, Value StoryInfo::*field) {
    std::ranges::stable_sort(stories, std::greater(), field);
    return stories;
}

std::optional<Stories> ranking(Store& store, std::string_view type) {
    const auto stories = publicStories(store);
    if (type == RankType::kUpNum) return highestFirst(stories, &StoryInfo::upNum);
    if (type == RankType::kUpdateTime) return highestFirst(stories, &StoryInfo::updateTime);
    if (type == RankType::kReward) return highestFirst(stories, &StoryInfo::rewardMoney);
    if (type != RankType::kNominate) return std::nullopt;
    return only(stories, [](const StoryInfo& story) { return story.recommendStatus >= RecommendStatus::Granted; });
}

Reply rankingPage(Store& store, const Call& call) {
    const auto stories = ranking(store, call.text("type"));
    return stories ? page(*stories, call) : Reply::refusal();
}

// The place of the user's best story, from 1.
Reply rankingPlace(Store& store, const Call& call) {
    const auto stories = ranking(store, call.text("type")).value_or(Stories());
    const auto best = std::ranges::find(stories, call.text("uid"), &StoryInfo::uid);
    return best == stories.end() ? Reply::refusal() : Reply{std::to_string(best - stories.begin() + 1)};
}

// Oldest first; the screens turn it round.
Reply storiesOfAuthor(Store& store, const Call& call) {
    return json(only(store.stories.of(call.text("uid")), isPublic));
}

// Whatever their review says.
Reply ownStories(Store& store, const Call& call) {
    return json(only(store.stories.of(call.text("uid")), [](const StoryInfo& story) { return story.isShow == 1; }));
}

Reply searchByName(Store& store, const Call& call) {
    return json(only(publicStories(store),
                     [&](const StoryInfo& story) { return matchesSearch(story.storyName, call.text("name")); }));
}

// Stories that carry every one of the tags.
Reply searchByTags(Store& store, const Call& call) {
    const auto tags = Global::strToVector(call.text("tags"), ",");
    const auto hasTags = [&](const StoryInfo& story) {
        return std::ranges::all_of(tags, [&](int tag) { return std::ranges::count(story.tagList, tag) > 0; });
    };
    return page(only(publicStories(store), hasTags), call);
}

Reply dailyStories(Store& store, const Call&) {
    return json(only(publicStories(store), [](const StoryInfo& story) { return story.daily == 1; }));
}

Reply featuredStories(Store& store, const Call& call) {
    return json(only(publicStories(store), [&](const StoryInfo& story) { return story.mark == call.number("mark"); }));
}

Reply storiesToReview(Store& store, const Call& call) {
    const auto user = store.users.find(call.text("uid"));
    return json(user && user->isCheckUser == 1 ? only(store.stories.all(), awaitsReview) : Stories());
}

constexpr Method kMethods[] = {
    {Service::Story, "userTop", rankingPage},           {Service::Story, "userTopPos", rankingPlace},
    {Service::Story, "getStoryInfo", storiesOfAuthor},  {Service::Story, "getShowStory", ownStories},
    {Service::Story, "getStoryByName", searchByName},   {Service::Story, "getStoryByTag", searchByTags},
    {Service::Story, "getDailyStory", dailyStories},    {Service::Story, "getBoutiqueStory", featuredStories},
    {Service::Story, "getCheckStory", storiesToReview}, {Service::Story, "getTagList", listAll<&Store::tags>},
};

}  // namespace

std::span<const Method> storyListMethods() {
    return kMethods;
}

}  // namespace Server
