#include "model/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/Config.h"
#include "model/LocalFileLayout.h"
#include "model/UserInfo.h"

namespace Global {
namespace {

constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kAccountPrefixSize = 2;

enum class Direction { Decrypt, Encrypt };

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string des(std::string_view data, std::string_view key, Direction direction) {
    if (key.size() != kBlockSize) {
        Log::error("the user-record key must have {} characters", kBlockSize);
        return {};
    }
    // OpenSSL's default provider has no single DES. Triple DES with one key three times gives the same bytes.
    const auto tripleKey = fmt::format("{0}{0}{0}", key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(data.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int body = 0;
    int tail = 0;
    const bool worked =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, bytes(tripleKey), nullptr, toInt(direction)) &&
        EVP_CipherUpdate(context.get(), out, &body, bytes(data), static_cast<int>(data.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    // A damaged record is an answer here. Left queued on the thread, its error would be taken for the cause of the next
    // thing that fails there, a secure connection's among them.
    if (!worked) ERR_clear_error();
    result.resize(worked ? body + tail : 0);
    return result;
}

}  // namespace

std::string desEncrypt(std::string_view data, std::string_view key) {
    return des(data, key, Direction::Encrypt);
}

std::string desDecrypt(std::string_view data, std::string_view key) {
    return des(data, key, Direction::Decrypt);
}

std::string userRecordFileName() {
    const auto& user = *UserInfo::getInstance();
    auto name = user.uid;
    if (user.loginKind == LoginKind::Account) name.erase(0, kAccountPrefixSize);
    return name + "_enc";
}

std::string genEncryptFile(std::string_view json) {
    auto cipherText = desEncrypt(json, Config::get(Config::Key::UserRecordKey));
    const auto path = LocalFileLayout::topFile(userRecordFileName());
    if (path.empty() || !Files::write(path, cipherText)) Log::error("open encfile error {}", path);
    return cipherText;
}

std::string decryptFile(std::string_view reply) {
    return desDecrypt(reply, Config::get(Config::Key::UserRecordKey));
}

}  // namespace Global
