// Where the databases come from, and how they are opened and keyed.
#include "storage/MySqlite.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/Config.h"
#include "model/LocalFileLayout.h"
#include "model/Random.h"
#include "storage/DatabaseKey.h"
#include "storage/Statement.h"

namespace {

using Access = Connection::Access;

std::unique_ptr<MySqlite> instance;

std::string userDatabasePath() {
    return LocalFileLayout::topFile(AppConstants::kUserDatabase);
}

// Deriving takes as long as hundreds of opens, so it is done once. Empty when no pass phrase is set.
const std::string& userDatabaseKey() {
    static std::string passPhrase;
    static std::string key;
    if (auto current = Config::get(Config::Key::DatabaseKey); current != passPhrase) {
        passPhrase = std::move(current);
        key = passPhrase.empty() ? "" : deriveDatabaseKey(passPhrase);
    }
    return key;
}

// SQLCipher cannot add or remove a key in place. It exports a copy, which then takes the database's place.
bool rekey(const std::string& from, const std::string& to) {
    const auto path = userDatabasePath();
    const auto copy = path + ".rekeyed";
    Files::remove(copy);
    Connection source;
    const bool exported = source.open({path, Access::Write, from}) &&
                          !source.run({"ATTACH DATABASE ? AS copy KEY ?", {copy, to}}) &&
                          !source.run({"SELECT sqlcipher_export('copy')"});
    source.close();
    if (exported && Files::rename(copy, path)) return true;
    Files::remove(copy);
    return false;
}

bool report(std::string_view action, bool worked) {
    Log::write(worked ? Log::Level::Info : Log::Level::Error,
               fmt::format("{} {}", action, worked ? "success" : "fail"));
    return worked;
}

}  // namespace

MySqlite* MySqlite::getInstance() {
    if (!instance) instance = std::make_unique<MySqlite>();
    return instance.get();
}

void MySqlite::destroyInstance() {
    instance.reset();
}

MySqlite::Bracket MySqlite::user() {
    getInstance()->openSqlite();
    return Bracket(instance->user_);
}

MySqlite::Bracket MySqlite::catalogue() {
    getInstance()->openResSqlite();
    return Bracket(instance->catalogue_);
}

MySqlite::Bracket MySqlite::book(const std::string& path) {
    getInstance()->openOtherSqlite(path);
    return Bracket(instance->book_);
}

void MySqlite::openSqlite() {
    const auto& key = userDatabaseKey();
    // Without a key it stays closed, so that nothing is ever stored in the clear.
    if (key.empty()) Log::error("key fail");
    const bool canOpen = !key.empty() && isUserDatabaseReadable_;
    if (!user_.open({canOpen ? userDatabasePath() : "", Access::Write, key})) Log::error("sqlite open error");
}

void MySqlite::checkUserDatabase() {
    isUserDatabaseReadable_ = true;
    if (!isFileExist(AppConstants::kUserDatabase) || userDatabaseKey().empty()) return;
    // Only reads: a check that writes could damage what is left.
    Connection database;
    std::string verdict;
    const bool isRead =
        database.open({userDatabasePath(), Access::Read, userDatabaseKey()}) &&
        !database.run({"PRAGMA quick_check(1)"}, [&](const Row& row) { verdict = row.get<std::string>(0); });
    database.close();
    isUserDatabaseReadable_ = isRead && verdict == "ok";
    if (!isUserDatabaseReadable_) Log::error("the user database cannot be read: {}", verdict);
}

void MySqlite::closeSqlite() {
    user_.close();
}

void MySqlite::openResSqlite() {
    const auto updated = Files::writablePath() + LocalFileLayout::kUpdateFolder + AppConstants::kCatalogueDatabase;
    const auto path = Files::exists(updated) ? updated : LocalFileLayout::topFile(AppConstants::kCatalogueDatabase);
    if (!catalogue_.open({path})) Log::error("res sqlite open error");
}

void MySqlite::closeResSqlite() {
    catalogue_.close();
}

void MySqlite::openOtherSqlite(const std::string& path) {
    if (!book_.open({path})) Log::error("otherdb sqlite open error, path:{}", path);
}

void MySqlite::closeOtherSqlite() {
    book_.close();
}

bool MySqlite::transact(const std::function<bool()>& work) {
    return user_.transact(work);
}

bool MySqlite::isFileExist(const char* name) {
    return name && Files::size(Files::writablePath() + name) > 0;
}

bool MySqlite::copyData(const char* name) {
    const auto path = LocalFileLayout::topFile(name);
    if (path == userDatabasePath()) {
        if (isFileExist(name)) return false;
        // The journal of a database that is gone would be played back into the new one.
        Files::remove(path + "-journal");
    }
    const auto bytes = Files::read(name);
    if (bytes.empty()) Log::missingAsset("database", name);
    if (Files::write(path, bytes)) return !bytes.empty();
    Log::error("sqlite write error");
    return false;
}

bool MySqlite::encryptSqlite() {
    return report("rekey", !user_.isOpen() && !userDatabaseKey().empty() && rekey("", userDatabaseKey()));
}

bool MySqlite::decryptSqlite() {
    return report("des", !user_.isOpen() && rekey(userDatabaseKey(), ""));
}

std::string MySqlite::encryData(std::string text) {
    const auto pattern = Config::get(Config::Key::ScrambleKey);
    for (std::size_t index = 0; index < text.size() && !pattern.empty(); ++index)
        if (const char mask = pattern[index % pattern.size()]; text[index] != mask) text[index] ^= mask;
    return text;
}

// clang-format off
std::string MySqlite::createVisitorUid() { return Ids::createVisitorUid(); }
std::string MySqlite::createStoryId() { return Ids::createStoryId(); }
std::string MySqlite::createRecordId() { return Ids::createRecordId(); }
std::string MySqlite::createCommentId() { return Ids::createCommentId(); }
// clang-format on
