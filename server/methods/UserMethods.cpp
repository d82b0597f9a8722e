// User records.
#include "model/Cipher.h"
#include "model/Dates.h"
#include "server/methods/Methods.h"
#include "server/methods/Users.h"

namespace Server {
namespace {

// What only the server decides, whatever an app's copy says.
constexpr int Account::*kServersOwn[] = {
    &Account::briefStatus,         &Account::uploadStoryNum,   &Account::isBlackUser,  &Account::isHallOfFameUser,
    &Account::isPsychologyTeacher, &Account::isCommentTeacher, &Account::price,        &Account::waitCount,
    &Account::isCheckUser,         &Account::defPass,          &Account::defRecommend, &Account::defDays,
    &Account::defBoutique,         &Account::isCheck,          &Account::signStatus,
};

// The first detail of each is one that the app's form insists on.
using Details = std::span<std::string Account::*const>;
constexpr std::string Account::*kIdentity[] = {&Account::identifyId, &Account::realname};
constexpr std::string Account::*kContract[] = {&Account::cardId,       &Account::cardName, &Account::birthday,
                                               &Account::cashPassword, &Account::phone,    &Account::email,
                                               &Account::address};

// New details are how the app applies. A copy from before the application doesn't erase them.
bool takeApplication(UserData& user, const UserData& stored, Details details) {
    if ((user.*details.front()).empty()) {
        if (!(stored.*details.front()).empty()) {
            for (const auto detail : details) user.*detail = stored.*detail;
        }
        return false;
    }
    return std::ranges::any_of(details, [&](auto detail) { return user.*detail != stored.*detail; });
}

Reply saveUser(Store& store, const Call& call) {
    auto user = Wire::parseRecord<UserData>(call.upload ? Global::desDecrypt(call.upload->bytes, store.recordKey) : "");
    if (!user || user->uid.empty()) return Reply::refusal();
    bound(*user);

    const auto stored = findUser(store, user->uid).value_or(UserData());
    for (const auto field : kServersOwn) (*user).*field = stored.*field;
    // Now a hash: the stored one, or that of a new password, which the comparison below counts as changed.
    takeCashPassword(*user, stored);
    user->rewardMoney = stored.rewardMoney;
    user->signTime = stored.signTime;
    if (takeApplication(*user, stored, kIdentity)) user->isCheck = toInt(Application::Waiting);
    if (takeApplication(*user, stored, kContract)) {
        user->signStatus = toInt(Application::Waiting);
        user->signTime = Global::getCompleteCurrentTime();
    }
    store.users.put(sealed(*user, store.recordKey));
    return Reply::done();
}

Reply getUser(Store& store, const Call& call) {
    auto user = findUser(store, call.text("uid"));
    if (user) user->cashPassword.clear();
    return {Global::desEncrypt(json(user).body, store.recordKey)};
}

// By id, or by a part of the name that a user shows. A pattern longer than any name finds nothing, and a list holds as
// many as a child can look through.
Reply searchUsers(Store& store, const Call& call) {
    constexpr std::int64_t kMostFound = 100;
    const auto& wanted = call.text("name");
    if (wanted.empty() || countCharacters(wanted) > mostCharacters("name")) return json(std::vector<UserData>());
    return json(withoutPrivateData(store.users.select(
        {.condition = "id = ?1 OR instr(subject, ?2) > 0", .most = kMostFound}, {wanted, searchForm(wanted)})));
}

Reply countNickname(Store& store, const Call& call) {
    return {std::to_string(store.users.countOf(call.text("name")))};
}

constexpr Method kMethods[] = {
    {Service::User, "saveUser", saveUser},
    {Service::Story, "getUserById", getUser},
    {Service::Story, "getUserByName", searchUsers},
    {Service::User, "checkName", countNickname},
};

}  // namespace

std::span<const Method> userMethods() {
    return kMethods;
}

}  // namespace Server
