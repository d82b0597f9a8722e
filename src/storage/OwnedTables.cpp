// What users have bought, won or seen.
#include "model/AppConstants.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

// The connection is a member of MySqlite, so the free functions here get it as an argument.
Table shopProps(Connection& connection) {
    return {connection, AppConstants::kShopPropsTable};
}

// Refers to the uid inside UserInfo and does not copy it, so a caller that keeps the reference
// sees later changes to it.
const std::string& signedInUid() {
    return UserInfo::getInstance()->uid;
}

// All kinds of possession share the propId column, and no other column tells the kind. The number
// must therefore already be in the form that propListId gives. The caller is passed in because
// __func__ written here would read "own" for every method.
bool own(Connection& connection, Caller caller, const std::string& uid, int number) {
    return Table(connection, AppConstants::kUserPropsTable).insert(caller, {{"uid", uid}, {"propId", number}});
}

}  // namespace

// Takes a number that is already in list form and stores it as it is. Passing a plain item or
// prize id here would lose its kind.
bool MySqlite::insertId(const std::string& uid, int propListId) {
    return own(user_, {__func__, "insert prop"}, uid, propListId);
}

bool MySqlite::insertItem(int itemId) {
    return insertItem(signedInUid(), itemId);
}

// The kind goes into propListId together with the id, because the row itself keeps nothing but the
// combined number.
bool MySqlite::insertItem(const std::string& uid, int itemId) {
    return own(user_, {__func__, "insert prop"}, uid, propListId(PropListId::Item, itemId));
}

bool MySqlite::insertStoryBg(int storyBgId) {
    return insertStoryBg(signedInUid(), storyBgId);
}

bool MySqlite::insertStoryBg(const std::string& uid, int storyBgId) {
    return own(user_, {__func__, "insert prop"}, uid, propListId(PropListId::StoryBg, storyBgId));
}

bool MySqlite::insertProp(int propId) {
    return insertProp(signedInUid(), propId);
}

bool MySqlite::insertProp(const std::string& uid, int propId) {
    return own(user_, {__func__, "insert prop"}, uid, propListId(PropListId::Prop, propId));
}

bool MySqlite::insertHelp(GuideId guide) {
    return own(user_, {__func__, "insert help"}, signedInUid(), propListId(PropListId::Help, toInt(guide)));
}

bool MySqlite::insertPrize(int prizeId) {
    return own(user_, {__func__, "insert prize"}, signedInUid(), propListId(PropListId::Prize, prizeId));
}

bool MySqlite::insertReadStory(int readId) {
    return insertReadStory(signedInUid(), readId);
}

bool MySqlite::insertReadStory(const std::string& uid, int readId) {
    return own(user_, {__func__, "insert prize"}, uid, propListId(PropListId::ReadStory, readId));
}

// Shop props have a table of their own, so the id is stored plain, without propListId.
bool MySqlite::insertShopProp(const std::string& uid, int shopPropId) {
    return shopProps(user_).insert(__func__, columnsOf(UserInfo::ShopPropInfo{uid, shopPropId}));
}

// Both columns must match, so a prop that another user has bought does not count.
bool MySqlite::isHaveShopPropById(const std::string& uid, int shopPropId) {
    return shopProps(user_).has(__func__, where("uid = ? AND shopPropId = ?", uid, shopPropId));
}

std::vector<int> MySqlite::getAllShopPropList() {
    return shopProps(user_).values<int>(__func__, "shopPropId", {});
}
