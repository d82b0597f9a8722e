/*
 * Turns a cash password into a text that can be stored, and checks a password against such a text.
 * Hashing draws a random salt, derives a key with PBKDF2 and writes the scheme, rounds, salt and
 * key, joined by "$". Checking splits that text, repeats the derivation with the salt and rounds
 * found in it, and compares the keys. A malformed text counts as no match, while a failure in
 * OpenSSL throws.
 */
#include "server/methods/CashPasswords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Server::CashPasswords {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
// For new hashes only: a stored one is checked with the rounds written in it, so this may change
// without spoiling those.
constexpr int kRounds = 100'000;
// A damaged store must not make one check run for ever.
constexpr int kMostRounds = 10'000'000;
constexpr std::size_t kSaltSize = 16;
// Unlike the salt's size, this is demanded of stored hashes by split, so another value would make
// it reject those already kept.
constexpr std::size_t kHashSize = 32;

std::string toHex(std::string_view bytes) {
    std::string hex;
    // Unsigned, since a negative char would be written with a minus sign.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

// Empty for a text that is not hex.
std::string fromHex(std::string_view hex) {
    // An even length also keeps the two-digit steps below inside the text.
    if (hex.size() % 2 != 0) return "";
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        unsigned char byte = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + 2, byte, 16);
        // from_chars stops quietly at the first bad digit: "4g" reads as 4 with one character
        // left, which only the end pointer shows.
        if (error != std::errc() || end != hex.data() + 2) return "";
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string derive(std::string_view password, std::string_view salt, int rounds) {
    std::array<unsigned char, kHashSize> key{};
    const bool ok =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), static_cast<int>(key.size()), key.data()) == 1;
    if (!ok) throw std::runtime_error("The cash password could not be hashed.");
    return {reinterpret_cast<const char*>(key.data()), key.size()};
}

struct Parts {
    int rounds = 0;
    std::string salt;
    std::string hash;
};

// Missing fields come out empty and fail the checks below; text left over after the fourth field
// fails too. `parts` may be half filled when the result is false.
bool split(std::string_view stored, Parts& parts) {
    std::string_view fields[4];
    for (auto& field : fields) {
        const auto end = stored.find('$');
        field = stored.substr(0, end);
        stored = end == std::string_view::npos ? std::string_view() : stored.substr(end + 1);
    }
    if (fields[0] != kScheme || !stored.empty()) return false;
    const auto [end, error] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), parts.rounds);
    parts.salt = fromHex(fields[2]);
    parts.hash = fromHex(fields[3]);
    return error == std::errc() && end == fields[1].data() + fields[1].size() && parts.rounds > 0 &&
           parts.rounds <= kMostRounds && !parts.salt.empty() && parts.hash.size() == kHashSize;
}

}  // namespace

// The same password gives another text each time, so two results cannot be compared: use verify.
std::string hash(std::string_view password) {
    std::string salt(kSaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("No random salt for the cash password.");
    return fmt::format("{}${}${}${}", kScheme, kRounds, toHex(salt), toHex(derive(password, salt, kRounds)));
}

bool verify(std::string_view password, std::string_view stored) {
    Parts parts;
    if (!split(stored, parts)) return false;
    const std::string derived = derive(password, parts.salt, parts.rounds);
    // Takes the same time wherever the first difference lies. Both sides are kHashSize long:
    // derive returns that many bytes and split insists on them.
    return CRYPTO_memcmp(derived.data(), parts.hash.data(), kHashSize) == 0;
}

// Looks at the form alone and derives nothing, so it is quick.
bool isHash(std::string_view stored) {
    Parts parts;
    return split(stored, parts);
}

}  // namespace Server::CashPasswords
