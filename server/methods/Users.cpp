/*
 * Turns user records between their stored form, with identity numbers encrypted as hex, and the
 * plain form that the methods work on. findUser unseals what the store holds, and whoever puts
 * such a record back must pass it through sealed() first, as saveUser does. The cash password goes
 * its own way: it is hashed once and then compared, never decrypted again. The other functions
 * change income, leave events and strip records for lists.
 */
#include "server/methods/Users.h"

#include <charconv>

#include "model/Cipher.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "server/methods/CashPasswords.h"

namespace Server {
namespace {

constexpr std::string Account::*kSecrets[] = {&Account::cashPassword, &Account::cardId, &Account::identifyId};
// The cash password is missing on purpose: unsealed() would take an encrypted hash for an old
// sealed password and hash it again.
constexpr std::string Account::*kSealed[] = {&Account::cardId, &Account::identifyId};
constexpr std::string Account::*kPersonalData[] = {&Account::cardName, &Account::realname, &Account::birthday,
                                                   &Account::phone,    &Account::email,    &Account::address};

std::string toHex(std::string_view bytes) {
    std::string hex;
    // Unsigned matters: byte 0xE4 must give "e4", while a signed char would be formatted as "-1c".
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string fromHex(std::string_view hex) {
    std::string bytes;
    // An odd digit at the end is dropped.
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        std::from_chars(hex.data(), hex.data() + 2, byte, 16);
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace

UserData sealed(UserData user, std::string_view key) {
    for (const auto secret : kSealed) user.*secret = toHex(Global::desEncrypt(user.*secret, key));
    return user;
}

UserData unsealed(UserData user, std::string_view key) {
    for (const auto secret : kSealed) user.*secret = Global::desDecrypt(fromHex(user.*secret), key);
    if (!user.cashPassword.empty() && !CashPasswords::isHash(user.cashPassword)) {
        const std::string password = Global::desDecrypt(fromHex(user.cashPassword), key);
        user.cashPassword = password.empty() ? "" : CashPasswords::hash(password);
    }
    return user;
}

std::optional<UserData> findUser(Store& store, const std::string& uid) {
    const auto kept = store.users.find(uid);
    if (!kept) return std::nullopt;
    const UserData user = unsealed(*kept, store.recordKey);
    // sealed() leaves the cash password alone, so the hash is stored as it is and the next reading
    // finds nothing to convert.
    if (user.cashPassword != kept->cashPassword) store.users.put(sealed(user, store.recordKey));
    return user;
}

bool takeCashPassword(UserData& user, const UserData& stored) {
    if (user.cashPassword.empty() || CashPasswords::verify(user.cashPassword, stored.cashPassword)) {
        user.cashPassword = stored.cashPassword;
        return false;
    }
    user.cashPassword = CashPasswords::hash(user.cashPassword);
    return true;
}

std::vector<UserData> withoutPrivateData(std::vector<UserData> users) {
    for (auto& user : users) {
        for (const auto secret : kSecrets) (user.*secret).clear();
        for (const auto detail : kPersonalData) (user.*detail).clear();
    }
    return users;
}

// Works on the record as kept, still sealed, so it goes back without sealed(). With 500 stored,
// -500 leaves 0, but -600 is refused and nothing is written.
bool addIncome(Store& store, const std::string& uid, int fen) {
    auto user = store.users.find(uid);
    if (!user || user->rewardMoney + fen < 0) return false;
    user->rewardMoney += fen;
    store.users.put(*user);
    return true;
}

void postEvent(Store& store, FriendEventType type, const std::string& receiver, const std::string& sender,
               const std::string& text) {
    store.events.put({.msgId = Ids::createRecordId(),
                      .userida = receiver,
                      .useridb = sender,
                      .type = type,
                      .msg1 = text,
                      .sendTime = Global::getCurrentTimeHorizontal()});
}

}  // namespace Server
