// What several topics and the operator do with users.
#pragma once

#include "server/store/Store.h"

namespace Server {

// Where an identity registration (isCheck) or an author contract (signStatus) stands.
enum class Application { None = 0, Waiting = 1, Accepted = 2, Refused = 3 };

inline bool isTeacher(const UserData& user) {
    return user.isPsychologyTeacher == 1 || user.isCommentTeacher == 1;
}

// The app needs its cash password and identity numbers back, so they can't be hashed. They are kept encrypted.
UserData sealed(UserData user, std::string_view key);
UserData unsealed(UserData user, std::string_view key);

// For lists that any user may see.
std::vector<UserData> withoutPrivateData(std::vector<UserData> users);

// Adds to a user's income, or takes from it. False when the user is unknown or has less than that.
[[nodiscard]] bool addIncome(Store& store, const std::string& uid, int fen);

// Leaves an event of the server's own for `receiver`.
void postEvent(Store& store, FriendEventType type, const std::string& receiver, const std::string& sender,
               const std::string& text = "");

}  // namespace Server
