// Lists and rankings of stories.
#include "model/Strings.h"
#include "server/methods/Methods.h"
#include "server/methods/Stories.h"

namespace Server {
namespace {

using Stories = std::vector<StoryInfo>;

// The app takes a shorter page as the last.
constexpr std::int64_t kPageSize = 20;

// isPublic and awaitsReview, for SQLite.
const std::string kIsPublic = fmt::format("shown = 1 AND status = {}", toInt(StoryStatus::Passed));
const std::string kAwaitsReview = fmt::format("shown = 1 AND status = {}", toInt(StoryStatus::Waiting));

// The public stories that meet `condition` too, newest first.
Stories publicStories(Store& store, std::string_view condition, std::initializer_list<std::string_view> values = {}) {
    // The condition is pasted in after an AND, so one that contains an OR needs its own
    // parentheses. Its placeholders start at ?1, since kIsPublic binds nothing.
    return store.stories.select({.condition = fmt::format("{} AND {}", kIsPublic, condition), .order = "arrival DESC"},
                                values);
}

// Each ranking sorts the public stories that it holds by a column from the highest, and equals from the newest.
struct Ranking {
    std::string_view type;
    // A column name, which SQL can't take as a bound value. It goes into the query as text, so it
    // has to come from this table and never from the call.
    std::string_view key;
    std::string holds;
};
// Built at startup from kIsPublic, which therefore must be defined above it in this file. The
// nominated stories are sorted by arrival alone and include every recommendation status from
// Granted up.
const Ranking kRankings[] = {
    {RankType::kUpNum, "likes", kIsPublic},
    {RankType::kUpdateTime, "updateTime", kIsPublic},
    {RankType::kReward, "rewardMoney", kIsPublic},
    {RankType::kNominate, "arrival",
     fmt::format("{} AND recommendation >= {}", kIsPublic, toInt(RecommendStatus::Granted))},
};

// Null for an unknown type, which both callers turn into a refusal.
const Ranking* findRanking(std::string_view type) {
    const auto* ranking = std::ranges::find(kRankings, type, &Ranking::type);
    return ranking == std::end(kRankings) ? nullptr : ranking;
}

Reply rankingPage(Store& store, const Call& call) {
    const auto* ranking = findRanking(call.text("type"));
    // An offset in stories, not a page number: the pages start at 0, 20, 40.
    const auto start = call.number("startPos");
    if (!ranking || !start || *start < 0) return Reply::refusal();
    // Arrival as the second key gives stories with equal likes or money a settled order, so that
    // they don't change places between one page and the next.
    return json(store.stories.select({.condition = ranking->holds,
                                      .order = fmt::format("{} DESC, arrival DESC", ranking->key),
                                      .most = kPageSize,
                                      .skip = *start}));
}

// The place of the user's best story, from 1.
Reply rankingPlace(Store& store, const Call& call) {
    const auto* ranking = findRanking(call.text("type"));
    const std::string_view uid = call.text("uid");
    // Uses the same key and condition as rankingPage, so the place refers to the list that the
    // pages show. An unknown type and a user without a place are both refused.
    const auto place =
        ranking ? store.stories.place(ranking->key, ranking->holds, "owner = ?1", std::span(&uid, 1)) : std::nullopt;
    return place ? Reply{std::to_string(*place)} : Reply::refusal();
}

// Oldest first; the screens turn it round.
Reply storiesOfAuthor(Store& store, const Call& call) {
    return json(store.stories.select({.condition = kIsPublic + " AND owner = ?1"}, {call.text("uid")}));
}

// Whatever their review says.
Reply ownStories(Store& store, const Call& call) {
    // Withdrawn stories stay out, since setting isShow to 0 clears the match on `shown`.
    return json(store.stories.select({.condition = "shown = 1 AND owner = ?1"}, {call.text("uid")}));
}

// As matchesSearch, byte by byte; an empty name finds nothing.
Reply searchByName(Store& store, const Call& call) {
    const auto wanted = searchForm(call.text("name"));
    // instr() finds an empty text at position 1, so without this line an empty name would match
    // every public story.
    if (wanted.empty()) return json(Stories());
    return json(publicStories(store, "instr(CAST(name AS BLOB), CAST(?1 AS BLOB)) > 0", {wanted}));
}

// Stories that carry every one of the tags.
Reply searchByTags(Store& store, const Call& call) {
    const auto start = call.number("startPos");
    if (!start || *start < 0) return Reply::refusal();
    std::vector<std::string> marks;
    std::string condition = kIsPublic;
    // Each tag adds one condition with its own placeholder, numbered from 1 because the mark is
    // pushed first. Tags 3 and 7 give the marks ",3," and ",7," for ?1 and ?2. The commas keep 7
    // from matching inside ",17,", and rely on the column having a comma on both sides of each
    // tag. With no tags the condition stays kIsPublic, and the reply is a page of all public
    // stories.
    for (const int tag : Global::strToVector(call.text("tags"), ",")) {
        marks.push_back(fmt::format(",{},", tag));
        condition += fmt::format(" AND instr(tags, ?{}) > 0", marks.size());
    }
    // Made only after the loop: a push_back that moves the strings would leave earlier views
    // dangling.
    const std::vector<std::string_view> values(marks.begin(), marks.end());
    return json(store.stories.select(
        {.condition = condition, .order = "arrival DESC", .most = kPageSize, .skip = *start}, values));
}

Reply dailyStories(Store& store, const Call&) {
    return json(publicStories(store, "daily = 1"));
}

Reply featuredStories(Store& store, const Call& call) {
    const auto mark = call.number("mark");
    // A call without a usable mark gets an empty list, not a refusal. The temporary string lives
    // until the query has run.
    return json(mark ? publicStories(store, "mark = ?1", {std::to_string(*mark)}) : Stories());
}

Reply storiesToReview(Store& store, const Call& call) {
    const auto user = store.users.find(call.text("uid"));
    // Anyone but a reviewer gets an empty list, the same answer as when nothing waits.
    return json(user && user->isCheckUser == 1 ? store.stories.select({.condition = kAwaitsReview}) : Stories());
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
