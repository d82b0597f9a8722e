/*
 * Hashes the bytes in one call and prints each digest byte as two digits, 64 characters
 * altogether.
 */
#include "engine/base/Digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
