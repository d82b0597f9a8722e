// Turns the user database's pass phrase into a raw key. SQLCipher would stretch a pass phrase anew at every open, and
// the app opens the database for each use. The asset builder keys the packaged database through this header too.
#pragma once

#include <openssl/evp.h>

#include <array>
#include <string>
#include <string_view>

// The text to give to sqlite3_key, x'<64 hex digits>'; empty when OpenSSL fails.
// Changing anything here locks every user out of their stories.
inline std::string deriveDatabaseKey(std::string_view passPhrase) {
    constexpr unsigned char kSalt[] = "story.sqlite";
    constexpr int kRounds = 64000;
    constexpr std::string_view kHexDigits = "0123456789abcdef";

    std::array<unsigned char, 32> key{};
    if (!PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), kSalt, sizeof kSalt - 1, kRounds,
                           EVP_sha256(), key.size(), key.data()))
        return {};
    std::string text = "x'";
    for (const unsigned char byte : key) text.append({kHexDigits[byte / 16], kHexDigits[byte % 16]});
    return text + "'";
}
