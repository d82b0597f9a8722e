// The catalogue and the picture books. Both come from outside, so rows are read by position, whatever their columns are
// called.
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table items(Connection& connection) {
    return {connection, AppConstants::kItemTable};
}

Table backgrounds(Connection& connection) {
    return {connection, AppConstants::kStoryBgTable};
}

using Item = UserInfo::ItemInfo;
using Background = UserInfo::StoryBgInfo;

bool isCatalogue(const std::string& path) {
    Connection connection;
    connection.open({path});
    const bool isFilled = backgrounds(connection).count(__func__, {}) > 0 && items(connection).count(__func__, {}) > 0;
    connection.close();
    return isFilled;
}

}  // namespace

bool MySqlite::copyCatalogue() {
    const auto updated = Files::writablePath() + LocalFileLayout::kUpdateFolder + AppConstants::kCatalogueDatabase;
    if (Files::exists(updated) && !isCatalogue(updated)) {
        Log::error("the updated catalogue cannot be read, so the package's is used");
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

int MySqlite::getStoryBgIdByCrowdfundingId(const std::string& crowdfundingId) {
    const Table table(catalogue_, AppConstants::kCrowdfundingBgTable);
    return lastOf(table.values<int>(__func__, "storyBgId", where("crowdfundingId = ?", crowdfundingId)));
}

std::vector<UserInfo::PropInfo> MySqlite::getAllPropInfo() {
    std::vector<UserInfo::PropInfo> props;
    Table(catalogue_, AppConstants::kPropTable).select(__func__, "*", {}, [&](const Row& row) {
        props.push_back({.propId = row.get<int>(0), .propName = row.get<std::string>(1), .price = row.get<int>(2)});
    });
    return props;
}
