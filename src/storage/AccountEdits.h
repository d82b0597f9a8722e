// The signed-in user's other edits of the account, beside money and possessions (storage/Wallet.h): the contract, the
// names and the identity. Like a change of the wallet, an edit is written in one transaction; only then does UserInfo
// follow and the server hear of it, in the user record. When the write fails nothing has changed, on disk or in
// memory, and the caller shows its toast.
//
//     if (!AccountEdits::apply({.secondName = name, .showName = 1})) return Global::showInfo(Text::storySaveFailed);
#pragma once

#include <optional>
#include <string>

#include "model/records/UserData.h"

namespace AccountEdits {

using Contract = Record::Contract;

struct Edit {
    // The nickname, and whether others see it rather than the name.
    std::optional<std::string> secondName;
    std::optional<int> showName;
    // The identity registration: the real name and number, and the state of their check.
    std::optional<std::string> realname;
    std::optional<std::string> identifyId;
    std::optional<int> isCheck;
    std::optional<Contract> contract;
    // False where the edit only takes on what the server has said, which it need not hear again.
    bool sendsUserRecord = true;
};

// Stores the edit and then shows it. False when it could not be stored: then nothing has changed, and nothing is sent.
[[nodiscard]] bool apply(const Edit& edit);

}  // namespace AccountEdits
