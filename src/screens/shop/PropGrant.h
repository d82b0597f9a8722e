// What a shop prop gives once it is paid for, the same whether the shop sold it or a gift pack held it: the limit that
// a capacity prop raises, the paid things of a pack or a background, a book, the stories of a set, and the prop itself
// where the user keeps it.
#pragma once

#include <string>

#include "model/UserInfo.h"
#include "storage/Wallet.h"

namespace PropGrant {

// Adds to `change` what `prop` gives. A set's stories count as bought at `buyTime`; those bought already are skipped.
void add(Wallet::Change& change, const UserInfo::PropInfo& prop, const std::string& buyTime);

}  // namespace PropGrant
