// The projects that users own, and those that they support.
#include "model/AppConstants.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table projects(Connection& connection) {
    return {connection, AppConstants::kCrowdfundingTable};
}

Table supports(Connection& connection) {
    return {connection, AppConstants::kSupportTable};
}

// Shared by the reads and updates of a single project, so that they all address the same row.
Filter byId(const std::string& crowdfundingId) {
    return where("crowdfundingId = ?", crowdfundingId);
}

// Both ids are needed: one project can have many supporters, and one user can support many
// projects.
Filter oneSupport(const std::string& crowdfundingId, const std::string& supportUid) {
    return where("crowdfundingId = ? AND supportUid = ?", crowdfundingId, supportUid);
}

}  // namespace

bool MySqlite::haveCrowdfunding(const std::string& crowdfundingId) {
    // An empty id is answered with false at once, without a query.
    return !crowdfundingId.empty() && projects(user_).has({__func__, "select"}, byId(crowdfundingId));
}

// The sort order travels in the filter's text behind the condition, so this filter is meant for a
// select and takes no further condition after it. The projects with the greatest submitTime come
// first.
std::vector<UserInfo::CrowdfundingInfo> MySqlite::getAllCrowdfundingInfoByUid(const std::string& uid) {
    return projects(user_).records<UserInfo::CrowdfundingInfo>(__func__,
                                                               where("uid = ? ORDER BY submitTime DESC", uid));
}

bool MySqlite::insertCrowdfundingInfo(const UserInfo::CrowdfundingInfo& project) {
    // Writes all the columns that columnsOf yields for the record, unlike updateCrowdfundingInfo,
    // which narrows them down.
    return projects(user_).insert({__func__, "insert crowdfundingInfo"}, columnsOf(project));
}

bool MySqlite::updateCrowdfundingInfo(const UserInfo::CrowdfundingInfo& project) {
    // Only these three columns are written. Status, verdict, money and the times keep what the row
    // holds, even if the project passed in carries other values; they change through their own
    // setters.
    return projects(user_).update({__func__, "update storyInfo"},
                                  only(columnsOf(project), {"title", "desc", "itemInfo"}),
                                  byId(project.crowdfundingId));
}

bool MySqlite::setCrowdfundingStatus(const std::string& crowdfundingId, CrowdfundingStatus status) {
    return projects(user_).set(__func__, "status", status, byId(crowdfundingId));
}

// Writes the verdict alone. The status is a separate statement, so a caller that needs both to
// change together has to wrap the two calls in a transaction.
bool MySqlite::setCrowdfundingVerdict(const std::string& crowdfundingId, const std::string& verdict) {
    return projects(user_).set(__func__, "verdict", verdict, byId(crowdfundingId));
}

// Replaces the sum and does not add to it: with 500 stored, a call with 200 leaves 200.
bool MySqlite::setCrowdfundingMoney(const std::string& crowdfundingId, int money) {
    return projects(user_).set(__func__, "money", money, byId(crowdfundingId));
}

CrowdfundingStatus MySqlite::getCrowdfundingStatus(const std::string& crowdfundingId) {
    return lastOf(projects(user_).values<CrowdfundingStatus>(__func__, "status", byId(crowdfundingId)));
}

// This column also orders getAllCrowdfundingInfoByUid, so a new time can move the project within
// its owner's list.
bool MySqlite::setCrowdfundingSubmitTime(const std::string& crowdfundingId, const std::string& time) {
    return projects(user_).set(__func__, "submitTime", time, byId(crowdfundingId));
}

bool MySqlite::setCrowdStartAndEndTime(const std::string& crowdfundingId, const std::string& start,
                                       const std::string& end) {
    // Both times go into one statement, so a failure can't leave a new start beside an old end.
    return projects(user_).update({__func__, "update startTime  endTime"}, {{"startTime", start}, {"endTime", end}},
                                  byId(crowdfundingId));
}

// The answer depends only on whether a row for this pair exists, whatever its result is.
bool MySqlite::isSupportCrowdfunding(const std::string& crowdfundingId, const std::string& supportUid) {
    return supports(user_).has({__func__, "select"}, oneSupport(crowdfundingId, supportUid));
}

std::vector<UserInfo::CrowdfundingSupportInfo> MySqlite::getAllSupportCrowdfundingInfo(const std::string& supportUid) {
    return supports(user_).records<UserInfo::CrowdfundingSupportInfo>(__func__, where("supportUid = ?", supportUid));
}

bool MySqlite::insertSupportCrowdfundingInfo(const UserInfo::CrowdfundingSupportInfo& support) {
    return supports(user_).insert({__func__, "insert supportCrowdfunding"}, columnsOf(support));
}

bool MySqlite::setSupportCrowdfundingResult(const std::string& crowdfundingId, const std::string& supportUid,
                                            int result) {
    // The filter names the supporter too, so the results of the project's other supporters stay
    // untouched.
    return supports(user_).set(__func__, "result", result, oneSupport(crowdfundingId, supportUid));
}

int MySqlite::getSupportCrowdfundingResult(const std::string& crowdfundingId, const std::string& supportUid) {
    // Looks up the row by the same pair that setSupportCrowdfundingResult writes to.
    return lastOf(supports(user_).values<int>(__func__, "result", oneSupport(crowdfundingId, supportUid)));
}
