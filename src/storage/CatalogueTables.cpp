// The catalogue and the picture books. Both come from outside, so rows are read by position, whatever their columns are
// called.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

// Takes the connection as a parameter because the catalogue and the picture book database both
// have a table of this name.
Table items(Connection& connection) {
    return {connection, AppConstants::kItemTable};
}

Table backgrounds(Connection& connection) {
    return {connection, AppConstants::kStoryBgTable};
}

using Item = UserInfo::ItemInfo;
using Background = UserInfo::StoryBgInfo;

// What an updated catalogue must keep of the packaged one: its tables with their columns, and each background and item
// with the price flag it has, so that no story loses a thing and nothing paid for comes free.
struct Contents {
    // Both lists are sorted before they leave contentsOf, which the comparison in isSoundUpdate
    // depends on.
    std::vector<std::string> columns;  // "table.column", of both tables.
    std::vector<std::string> rows;     // "kind id charge".
};

// Column 1 of table_info is the column's name. A table that does not exist gives no rows and no
// error, so its list is empty, and a failure halfway drops the names already read.
std::vector<std::string> columnsOf(Connection& connection, const char* table) {
    std::vector<std::string> columns;
    const auto failure = connection.run({fmt::format("PRAGMA table_info({})", table)}, [&](const Row& row) {
        columns.push_back(fmt::format("{}.{}", table, row.get<std::string>(1)));
    });
    return failure ? std::vector<std::string>() : columns;
}

// Returns nothing when the file can't be opened, fails the integrity check, breaks off during a
// read or holds no background and no item.
std::optional<Contents> contentsOf(const std::string& path) {
    Connection connection;
    std::string verdict;
    // integrity_check answers with the single row "ok" when it finds no damage; otherwise the row
    // describes the first problem. An empty Failure from run means success, hence the negation.
    const bool isWhole = connection.open({path}) && !connection.run({"PRAGMA integrity_check(1)"}, [&](const Row& row) {
        verdict = row.get<std::string>(0);
    }) && verdict == "ok";
    Contents contents;
    for (const char* table : {AppConstants::kStoryBgTable, AppConstants::kItemTable}) {
        const auto columns = columnsOf(connection, table);
        contents.columns.insert(contents.columns.end(), columns.begin(), columns.end());
    }
    // Background 7 with price flag 1 becomes "background 7 1". The kind in front keeps it apart
    // from item 7, which becomes "item 7 1".
    for (const auto& row :
         backgrounds(connection).values<std::string>(__func__, "'background ' || storyBgId || ' ' || isCharge", {}))
        contents.rows.push_back(row);
    for (const auto& row : items(connection).values<std::string>(__func__, "'item ' || itemId || ' ' || isCharge", {}))
        contents.rows.push_back(row);
    // A failed statement closes the connection, so one look at isOpen after the last read also
    // covers the earlier ones. It has to come before close, after which isOpen is false in any
    // case.
    const bool isRead = isWhole && connection.isOpen();
    connection.close();
    if (!isRead || contents.rows.empty()) return std::nullopt;
    // std::ranges::includes gives a meaningful answer only for sorted ranges.
    std::ranges::sort(contents.columns);
    std::ranges::sort(contents.rows);
    return contents;
}

// Whether the update is whole, has the packaged catalogue's schema and still holds all that the packaged one holds.
bool isSoundUpdate(const std::string& update, const std::string& packaged) {
    const auto updated = contentsOf(update);
    const auto original = contentsOf(packaged);
    if (!updated) return false;
    // Without a readable packaged catalogue there is nothing to compare with, so an update that is
    // whole is accepted.
    if (!original) return true;
    // The update may add columns and rows but not lack one. If the package has "item 7 1" and the
    // update "item 7 0", the packaged row is missing and the update is refused.
    return std::ranges::includes(updated->columns, original->columns) &&
           std::ranges::includes(updated->rows, original->rows);
}

}  // namespace

bool MySqlite::copyCatalogue() {
    // The update is judged against the package's own catalogue, and before the copy, which would take the update.
    const auto updated = Files::writablePath() + LocalFileLayout::kUpdateFolder + AppConstants::kCatalogueDatabase;
    const auto packaged = Files::packageFolder() + AppConstants::kCatalogueDatabase;
    if (Files::exists(updated) && !isSoundUpdate(updated, packaged)) {
        Log::error("the updated catalogue is damaged or lacks what the package's holds, so the package's is used");
        // With the file gone, the copy below can no longer pick it up.
        Files::remove(updated);
    }
    return copyData(AppConstants::kCatalogueDatabase);
}

std::vector<UserInfo::ItemInfo> MySqlite::getAllItemInfo() {
    return items(catalogue_).records<Item>(__func__, {}, "*");
}

UserInfo::ItemInfo MySqlite::getItemInfoById(int itemId) {
    return lastOf(items(catalogue_).records<Item>(__func__, where("itemId = ?", itemId), "*"));
}

std::vector<UserInfo::ItemInfo> MySqlite::getItemInfoByStoryBgId(int storyBgId) {
    // The slashes around the list and the id make whole ids match. For background 3 the list
    // "13/3/5" becomes "/13/3/5/" and contains "/3/", while "13/5" does not.
    const auto filter = where("'/' || storyBgIdList || '/' LIKE ?", fmt::format("%/{}/%", storyBgId));
    return items(catalogue_).records<Item>(__func__, filter, "*");
}

std::vector<int> MySqlite::getItemIdListByStoryBgId(int storyBgId) {
    return items(catalogue_).values<int>(__func__, "itemId", where("storyBgIdList = ?", std::to_string(storyBgId)));
}

std::vector<int> MySqlite::getItemIdListByCharge(int isCharge) {
    return items(catalogue_).values<int>(__func__, "itemId", where("isCharge = ?", isCharge));
}

std::vector<UserInfo::ItemInfo> MySqlite::getItemInfoListByCharge(int isCharge) {
    return items(catalogue_).records<Item>(__func__, where("isCharge = ?", isCharge), "*");
}

// Reads the picture book database, not the catalogue, though the rows have the same layout.
std::vector<UserInfo::ItemInfo> MySqlite::getImageBookItemInfo() {
    return items(book_).records<Item>(__func__, {}, "*");
}

int MySqlite::getStoryBgNum() {
    return backgrounds(catalogue_).count(__func__, {});
}

std::vector<UserInfo::StoryBgInfo> MySqlite::getAllStoryBgInfo() {
    return backgrounds(catalogue_).records<Background>(__func__, {}, "*");
}

UserInfo::StoryBgInfo MySqlite::getStoryBgInfoById(int storyBgId) {
    return lastOf(backgrounds(catalogue_).records<Background>(__func__, where("storyBgId = ?", storyBgId), "*"));
}

std::vector<int> MySqlite::getStoryBgIdListByCharge(int isCharge) {
    return backgrounds(catalogue_).values<int>(__func__, "storyBgId", where("isCharge = ?", isCharge));
}

// Crowdfunding backgrounds are matched to their projects in a table of their own, so this lookup
// does not touch the table of backgrounds.
int MySqlite::getStoryBgIdByCrowdfundingId(const std::string& crowdfundingId) {
    const Table table(catalogue_, AppConstants::kCrowdfundingBgTable);
    return lastOf(table.values<int>(__func__, "storyBgId", where("crowdfundingId = ?", crowdfundingId)));
}

std::vector<UserInfo::PropInfo> MySqlite::getAllPropInfo() {
    std::vector<UserInfo::PropInfo> props;
    // The columns are taken by position from "*", so the table must begin with id, name and price
    // in this order.
    Table(catalogue_, AppConstants::kPropTable).select(__func__, "*", {}, [&](const Row& row) {
        props.push_back({.propId = row.get<int>(0), .propName = row.get<std::string>(1), .price = row.get<int>(2)});
    });
    return props;
}
