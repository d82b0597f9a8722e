/*
 * Takes an edit through three steps in a fixed order: store writes the fields that are set, follow
 * copies the same fields into the UserInfo singleton, and the user record goes out last. Each step
 * is reached only when the write has succeeded. A field added to Edit needs a line in both store
 * and follow, or disk and memory drift apart.
 */
#include "storage/AccountEdits.h"

#include "model/UserInfo.h"
#include "storage/MySqlite.h"

namespace AccountEdits {
namespace {

bool storeContract(const Contract& contract) {
    // The chain stops at the first setter that fails. Its false travels through store into the
    // transaction, which takes back the columns already written.
    const auto database = MySqlite::user();
    return database->setCardId(contract.cardId) && database->setCardName(contract.cardName) &&
           database->setBirthday(contract.birthday) && database->setAddress(contract.address) &&
           database->setEmail(contract.email) && database->setPhone(contract.phone) &&
           database->setCashPassword(contract.cashPassword) && database->setSignStatus(contract.signStatus) &&
           database->setSignTime(contract.signTime);
}

bool store(const Edit& edit) {
    const auto database = MySqlite::user();
    return database->transact([&] {
        if (edit.secondName && !database->setSecondName(*edit.secondName)) return false;
        // The test asks whether a value is present, not what it is: a showName of 0 is stored like
        // any other.
        if (edit.showName && !database->setShowName(*edit.showName)) return false;
        if (edit.identifyId && !database->setIdentifyId(*edit.identifyId)) return false;
        if (edit.realname && !database->setRealname(*edit.realname)) return false;
        if (edit.isCheck && !database->setIsCheck(*edit.isCheck)) return false;
        return !edit.contract || storeContract(*edit.contract);
    });
}

void follow(const Edit& edit) {
    UserInfo* user = UserInfo::getInstance();
    if (edit.secondName) user->secondName = *edit.secondName;
    if (edit.showName) user->showName = *edit.showName;
    if (edit.identifyId) user->identifyId = *edit.identifyId;
    if (edit.realname) user->realname = *edit.realname;
    if (edit.isCheck) user->isCheck = *edit.isCheck;
    // The cast picks out the Contract part of UserInfo, so the contract is replaced as a whole,
    // empty fields included.
    if (edit.contract) static_cast<Contract&>(*user) = *edit.contract;
}

}  // namespace

bool apply(const Edit& edit) {
    if (!store(edit)) return false;
    follow(edit);
    if (edit.sendsUserRecord) MySqlite::user()->sendUserInfoToServer();
    return true;
}

}  // namespace AccountEdits
