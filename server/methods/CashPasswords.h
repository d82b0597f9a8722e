// The cash password of an author contract, as the server keeps it: a salted hash that no reply carries.
#pragma once

#include <string>
#include <string_view>

namespace Server::CashPasswords {

// "pbkdf2-sha256$ROUNDS$SALT$HASH", with a new random salt each time.
std::string hash(std::string_view password);
// False for a text that is not a hash of this form.
bool verify(std::string_view password, std::string_view stored);
bool isHash(std::string_view stored);

}  // namespace Server::CashPasswords
