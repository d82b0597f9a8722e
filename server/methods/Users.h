// What several topics and the operator do with users.
#pragma once

#include "server/store/Store.h"

namespace Server {

// Where an identity registration (isCheck) or an author contract (signStatus) stands.
enum class Application { None = 0, Waiting = 1, Accepted = 2, Refused = 3 };

inline bool isTeacher(const UserData& user) {
    return user.isPsychologyTeacher == 1 || user.isCommentTeacher == 1;
}

// The app needs its identity numbers back, so they can't be hashed: they are kept encrypted. The cash password is kept
// as a salted hash (CashPasswords.h), which stays as it is; one kept sealed by an older server becomes a hash on
// reading.
UserData sealed(UserData user, std::string_view key);
UserData unsealed(UserData user, std::string_view key);

// The user as stored, unsealed; a cash password that was still sealed is stored as its hash from now on.
std::optional<UserData> findUser(Store& store, const std::string& uid);

// What an uploaded record says of the cash password, against the stored hash: an empty one keeps it, the same password
// keeps it too, and any other becomes a new hash. True when the password has changed.
bool takeCashPassword(UserData& user, const UserData& stored);

// For lists that any user may see.
std::vector<UserData> withoutPrivateData(std::vector<UserData> users);

// Adds to a user's income, or takes from it. False when the user is unknown or has less than that.
[[nodiscard]] bool addIncome(Store& store, const std::string& uid, int fen);

// Leaves an event of the server's own for `receiver`.
void postEvent(Store& store, FriendEventType type, const std::string& receiver, const std::string& sender,
               const std::string& text = "");

}  // namespace Server
