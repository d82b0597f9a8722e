// The stories of the device's users.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table stories(Connection& connection) {
    return {connection, AppConstants::kStoryTable};
}

// Holds one row at most, as setLastSaveId empties the table before it inserts. That row names the
// last save that was committed.
Table lastSave(Connection& connection) {
    return {connection, "t_last_save"};
}

using Story = UserInfo::StoryInfo;

Filter byId(const std::string& storyId) {
    return where("storyId = ?", storyId);
}

// A reading's link to its book ends with the kind of the book.
Filter withoutTextReadings(const std::string& uid) {
    // Keeps the stories that are not readings aloud, and of the readings those whose storyInfo
    // ends with a tab and the number of PictureBookToRead. The parentheses matter: withStatus
    // appends an AND, which would otherwise bind to the LIKE alone and leave the other stories
    // unfiltered.
    return where("uid = ? AND (type != ? OR storyInfo LIKE ?)", uid, StoryType::ReadAloud,
                 fmt::format("%\t{}", toInt(ReadStoryType::PictureBookToRead)));
}

// Adds a question mark for each status, and the statuses after the filter's own values, so that
// text and values stay in step. Two statuses add " AND status IN (?, ?)". The filter needs a
// condition to start with and must not end with an ORDER BY.
Filter withStatus(Filter filter, std::initializer_list<StoryStatus> statuses) {
    filter.text += fmt::format(" AND status IN ({})", fmt::join(std::string(statuses.size(), '?'), ", "));
    filter.values.insert(filter.values.end(), statuses.begin(), statuses.end());
    return filter;
}

std::vector<Story> newestFirst(Connection& connection, Caller caller, const Filter& filter) {
    // Each time is read once: reading it at every comparison made the sort the most of opening a full book.
    std::vector<std::pair<std::int64_t, Story>> timed;
    // std::move(story) moves nothing by itself: secondsOf has read updateTime before emplace_back
    // builds the pair and takes over the story's contents.
    for (auto& story : stories(connection).records<Story>(caller, filter))
        timed.emplace_back(Global::secondsOf(story.updateTime), std::move(story));
    // Compares the seconds alone, greatest first. Being stable, it leaves stories of the same time
    // in the order the database gave them: 100, 300, 100 becomes 300 and then the two 100s as they
    // were.
    std::ranges::stable_sort(timed, std::ranges::greater{}, &std::pair<std::int64_t, Story>::first);
    std::vector<Story> list;
    list.reserve(timed.size());
    for (auto& entry : timed) list.push_back(std::move(entry.second));
    return list;
}

// A save that found no row has kept nothing, so it does not count as one.
bool rewrite(Connection& connection, const char* method, const std::string& storyId, const Columns& columns) {
    // Without its own action, the log would name only the last column of the update. changedRows
    // is asked straight after the update, before another statement runs, and not at all when the
    // update failed.
    return stories(connection).update({method, "update storyInfo"}, columns, byId(storyId)) &&
           connection.changedRows() > 0;
}

}  // namespace

bool MySqlite::insertStoryInfo(const UserInfo::StoryInfo& story) {
    return stories(user_).insert({__func__, "insert storyInfo"}, columnsOf(story));
}

// The storyId picks the row, and uid and name keep what the row holds. Every other field of the
// record is overwritten, so the story passed in has to be complete.
bool MySqlite::updateStoryInfo(const UserInfo::StoryInfo& story) {
    return rewrite(user_, __func__, story.storyId, without(columnsOf(story), {"uid", "name", "storyId"}));
}

// Writes only the listed columns, so saving an edited copy does not put back an older upNum or
// readNum. A listed name that matches no column is dropped without an error.
bool MySqlite::modifyStoryInfo(const UserInfo::StoryInfo& story) {
    const auto edited =
        only(columnsOf(story), {"storyName", "storyBrief", "storyBgId", "pageNum", "storyInfo", "durationInfo",
                                "updateTime", "status", "verdict", "tagList", "designResolution"});
    return rewrite(user_, __func__, story.storyId, edited);
}

bool MySqlite::deleteStoryInfo(const std::string& storyId) {
    return stories(user_).remove(__func__, byId(storyId));
}

// An id without a row gives an empty StoryInfo rather than an error, so check haveStory where the
// difference matters.
UserInfo::StoryInfo MySqlite::getStoryInfo(const std::string& storyId) {
    return lastOf(stories(user_).records<Story>(__func__, byId(storyId)));
}

bool MySqlite::haveStory(const std::string& storyId) {
    return stories(user_).has(__func__, byId(storyId));
}

StoryStatus MySqlite::getStoryStatus(const std::string& storyId) {
    return lastOf(stories(user_).values<StoryStatus>(__func__, "status", byId(storyId)));
}

int MySqlite::getStoryPrice(const std::string& storyId) {
    return lastOf(stories(user_).values<int>({__func__, "select price"}, "price", byId(storyId)));
}

bool MySqlite::isStoryCharge(const std::string& storyId) {
    return lastOf(stories(user_).values<int>(__func__, "isCharge", byId(storyId))) == 1;
}

// Unlike rewrite, this and the setters below do not look at changedRows: true means that the
// statement ran, even if no story has the id.
bool MySqlite::setStoryStatus(const std::string& storyId, StoryStatus status) {
    return stories(user_).set(__func__, "status", status, byId(storyId));
}

bool MySqlite::setStoryVerdict(const std::string& storyId, const std::string& verdict) {
    return stories(user_).set(__func__, "verdict", verdict, byId(storyId));
}

bool MySqlite::setStoryUpNum(const std::string& storyId, int count) {
    return stories(user_).set(__func__, "upNum", count, byId(storyId));
}

bool MySqlite::setStoryReadNum(const std::string& storyId, int count) {
    return stories(user_).set(__func__, "readNum", count, byId(storyId));
}

bool MySqlite::setStoryRepostNum(const std::string& storyId, int count) {
    return stories(user_).set(__func__, "repostNum", count, byId(storyId));
}

bool MySqlite::setStoryCommentNum(const std::string& storyId, int count) {
    return stories(user_).set(__func__, "commentNum", count, byId(storyId));
}

bool MySqlite::setStoryRewardTimes(const std::string& storyId, int count) {
    return stories(user_).set(__func__, "rewardTimes", count, byId(storyId));
}

bool MySqlite::setStoryRewardMoney(const std::string& storyId, double money) {
    return stories(user_).set(__func__, "rewardMoney", money, byId(storyId));
}

bool MySqlite::setStoryUpdateTime(const std::string& storyId, const std::string& time) {
    return stories(user_).set(__func__, "updateTime", time, byId(storyId));
}

bool MySqlite::setStoryResult(const std::string& storyId, int result) {
    return stories(user_).set(__func__, "result", result, byId(storyId));
}

bool MySqlite::setStoryScore(const std::string& storyId, int score) {
    return stories(user_).set(__func__, "score", score, byId(storyId));
}

bool MySqlite::setStoryPrice(const std::string& storyId, int price) {
    return stories(user_).set(__func__, "price", price, byId(storyId));
}

bool MySqlite::setStoryIsShow(const std::string& storyId, int isShow) {
    return stories(user_).set(__func__, "isShow", isShow, byId(storyId));
}

bool MySqlite::setStoryRecommendStatus(const std::string& storyId, RecommendStatus status) {
    return stories(user_).set(__func__, "recommendStatus", status, byId(storyId));
}

bool MySqlite::setStoryMark(const std::string& storyId, int mark) {
    return stories(user_).set(__func__, "mark", mark, byId(storyId));
}

bool MySqlite::setStoryDaily(const std::string& storyId, int daily) {
    return stories(user_).set(__func__, "daily", daily, byId(storyId));
}

// Nothing means that the database is not open, which makes settle and save stop before they touch
// any recording. An open database without a stored save gives an empty text instead.
std::optional<std::string> MySqlite::getLastSaveId() {
    const auto saveId = lastOf(lastSave(user_).values<std::string>(__func__, "saveId", {}));
    return user_.isOpen() ? std::optional(saveId) : std::nullopt;
}

// The empty filter removes every row, so the new one stands alone. It runs inside save's
// transaction, so the id is committed together with the story's rows or not at all. That is how
// settle tells a committed save from one that was cut off.
bool MySqlite::setLastSaveId(const std::string& saveId) {
    return lastSave(user_).remove(__func__, {}) && lastSave(user_).insert(__func__, {{"saveId", saveId}});
}

std::vector<UserInfo::StoryInfo> MySqlite::getAllStoryInfo(const std::string& uid) {
    return newestFirst(user_, __func__, where("uid = ?", uid));
}

std::vector<UserInfo::StoryInfo> MySqlite::getAllStoryInfoWithoutReadStory(const std::string& uid) {
    return newestFirst(user_, __func__, withoutTextReadings(uid));
}

std::vector<UserInfo::StoryInfo> MySqlite::getAllStoryInfoWithoutReadStoryPass(const std::string& uid) {
    return newestFirst(user_, __func__, withStatus(withoutTextReadings(uid), {StoryStatus::Passed}));
}

std::vector<UserInfo::StoryInfo> MySqlite::getCollectStoryList(const std::string& uid) {
    return newestFirst(user_, __func__, where("uid = ? AND type = ?", uid, StoryType::StorySet));
}

std::vector<UserInfo::StoryInfo> MySqlite::getPictureUploadStoryInfo(const std::string& uid, int isCharge) {
    const auto filter =
        where("uid = ? AND isCharge = ? AND type IN (?, ?)", uid, isCharge, StoryType::Video, StoryType::AudioFile);
    return newestFirst(user_, __func__, filter);
}

// Matches readings whose storyInfo starts with readId and a tab. The tab keeps longer numbers out:
// 12 does not match a storyInfo that starts with 123.
std::vector<UserInfo::StoryInfo> MySqlite::getStoryListByReadId(const std::string& uid, int readId) {
    const auto filter =
        where("uid = ? AND type = ? AND storyInfo LIKE ?", uid, StoryType::ReadAloud, fmt::format("{}\t%", readId));
    return newestFirst(user_, __func__, filter);
}

int MySqlite::getStoryNum(const std::string& uid) {
    return stories(user_).count(__func__, where("uid = ?", uid));
}

// Gives the same number as getStoryNum. Only a logged failure differs, with the action "select"
// here and "select data" there.
int MySqlite::getStoryNumFromStoryTable(const std::string& uid) {
    return stories(user_).count({__func__, "select"}, where("uid = ?", uid));
}

// Counts in the database without loading the stories. A failure is logged under the longer name
// given here, not under the method's own.
int MySqlite::getStoryInfoWithoutReadStoryPassOrWaitPassNum(const std::string& uid) {
    const auto filter =
        withStatus(withoutTextReadings(uid), {StoryStatus::Waiting, StoryStatus::Passed, StoryStatus::InReview});
    return stories(user_).count("getAllStoryInfoWithoutReadStoryPassOrWaitPassNum", filter);
}

// The sum is one row even for a user without stories. It is added up in double and only the total
// is narrowed to float, so that rounding happens once.
float MySqlite::getTotalRewardMoneyByUid(const std::string& uid) {
    return static_cast<float>(
        lastOf(stories(user_).values<double>(__func__, "sum(rewardMoney)", where("uid = ?", uid))));
}
