// The cipher that user records travel under: DES in ECB mode with PKCS#5 padding, as the server speaks it.
#pragma once

#include <string>
#include <string_view>

namespace Global {

// Empty when the key is not 8 bytes long.
std::string desEncrypt(std::string_view data, std::string_view key);
// Empty when `data` is no cipher text under that key.
std::string desDecrypt(std::string_view data, std::string_view key);

// What the signed-in user's encrypted record is called, on the device and in its upload.
std::string userRecordFileName();
// Keeps the encrypted record in that file and returns the same bytes, also when the file cannot be written.
std::string genEncryptFile(std::string_view json);
std::string decryptFile(std::string_view reply);

}  // namespace Global
