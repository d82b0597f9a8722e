// Which stories users have liked, bought and played.
#include "model/AppConstants.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

// A Table holds only a reference to the connection and a pointer to the name, so making one for
// each call runs no SQL.
Table likes(Connection& connection) {
    return {connection, AppConstants::kLikeTable};
}

Table purchases(Connection& connection) {
    return {connection, AppConstants::kBuyTable};
}

Table history(Connection& connection) {
    return {connection, AppConstants::kBrowseTable};
}

// The question marks are filled in the order of the arguments. The lookup, the change of time and
// the removal share this filter, and so agree on what one entry is.
Filter historyEntry(const std::string& storyId, const std::string& browseUid) {
    return where("storyId = ? AND browseUid = ?", storyId, browseUid);
}

// The ORDER BY can ride along because Table::run puts this text straight after WHERE. No further
// condition can be appended to such a filter.
Filter historyOf(const std::string& browseUid) {
    return where("browseUid = ? ORDER BY browseTime DESC", browseUid);
}

}  // namespace

// Counts the matching rows. A query that failed counts as 0, so false can also mean that the table
// could not be read.
bool MySqlite::isUpStory(const std::string& storyId, const std::string& upUid) {
    return likes(user_).has({__func__, "select"}, where("storyId = ? AND upUid = ?", storyId, upUid));
}

bool MySqlite::insertUpStory(const std::string& storyId, const std::string& upUid) {
    return likes(user_).insert({__func__, "insert storyup"}, {{"storyId", storyId}, {"upUid", upUid}});
}

std::vector<std::string> MySqlite::getAllUpStory(const std::string& upUid) {
    return likes(user_).values<std::string>(__func__, "storyId", where("upUid = ?", upUid));
}

bool MySqlite::isBuyStory(const std::string& storyId, const std::string& buyUid) {
    return purchases(user_).has({__func__, "select"}, where("storyId = ? AND buyUid = ?", storyId, buyUid));
}

bool MySqlite::insertBuyStory(const UserInfo::BuyStoryInfo& purchase) {
    return purchases(user_).insert({__func__, "insert storybuy"}, columnsOf(purchase));
}

std::vector<UserInfo::BuyStoryInfo> MySqlite::getAllBuyStoryInfoList(const std::string& buyUid) {
    return purchases(user_).records<UserInfo::BuyStoryInfo>(__func__,
                                                            where("buyUid = ? ORDER BY buyTime DESC", buyUid));
}

// Without an ORDER BY the ids come in no promised order, unlike the full purchases above, which
// are sorted by buyTime.
std::vector<std::string> MySqlite::getAllBuyStory(const std::string& buyUid) {
    return purchases(user_).values<std::string>(__func__, "storyId", where("buyUid = ?", buyUid));
}

bool MySqlite::isBrowseStory(const std::string& storyId, const std::string& browseUid) {
    return history(user_).has({__func__, "select"}, historyEntry(storyId, browseUid));
}

bool MySqlite::insertBrowseStory(const UserInfo::BrowseStoryInfo& entry) {
    return history(user_).insert({__func__, "insert storybrowse"}, columnsOf(entry));
}

// An UPDATE that matches no row still succeeds, so true does not prove that the entry exists. A
// first entry needs insertBrowseStory.
bool MySqlite::updateBrowseStoryTime(const std::string& storyId, const std::string& browseUid,
                                     const std::string& time) {
    return history(user_).set(__func__, "browseTime", time, historyEntry(storyId, browseUid));
}

bool MySqlite::deleteBrowseStory(const std::string& storyId, const std::string& browseUid) {
    return history(user_).remove(__func__, historyEntry(storyId, browseUid));
}

// A failure is logged under the name getAllBrowseStory, so search the log for that and not for
// this method's name.
std::vector<UserInfo::BrowseStoryInfo> MySqlite::getAllBrowseStoryInfo(const std::string& browseUid) {
    return history(user_).records<UserInfo::BrowseStoryInfo>("getAllBrowseStory", historyOf(browseUid));
}

std::vector<std::string> MySqlite::getAllBrowseStoryId(const std::string& browseUid) {
    return history(user_).values<std::string>(__func__, "storyId", historyOf(browseUid));
}
