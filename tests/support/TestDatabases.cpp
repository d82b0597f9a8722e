/*
 * Gives each test its own writable folder with freshly made databases, and puts the previous
 * folder back afterwards. The scripts and queries go through short-lived connections of their own,
 * apart from the one that MySqlite holds. MySqlite and UserInfo are singletons, so they are
 * destroyed on both sides of the switch, lest one test's user reach the next.
 */
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/Clock.h"
#include "model/Config.h"
#include "storage/DatabaseKey.h"
#include "storage/MySqlite.h"
#include "storage/Statement.h"

namespace {

std::string schema(const std::string& name) {
    const auto script = Files::read(Files::programFolder() + "../../assets/schema/" + name);
    EXPECT_FALSE(script.empty()) << name;
    // One transaction around the script, where SQLite would otherwise commit every statement by
    // itself. The schema file must therefore not begin one of its own.
    return "BEGIN; " + script + " COMMIT;";
}

Connection::Target userDatabase(const std::string& folder) {
    static std::map<std::string, std::string> keys;
    const auto passPhrase = Config::get(Config::Key::DatabaseKey);
    auto& key = keys[passPhrase];
    // The derived key is kept for the whole run, so each pass phrase goes through the derivation
    // once, however many connections are opened.
    if (key.empty()) key = deriveDatabaseKey(passPhrase);
    return {folder + AppConstants::kUserDatabase, Connection::Access::Write, key};
}

void runScript(const Connection::Target& target, const std::string& script) {
    Connection connection;
    connection.open(target);
    EXPECT_EQ(connection.runScript(script), std::nullopt) << script;
}

void forgetTheUser() {
    MySqlite::destroyInstance();
    UserInfo::destroyInstance();
}

}  // namespace

TestDatabases::TestDatabases() : previousFolder_(Files::writablePath()) {
    // Before the folder changes, so that the next use of either singleton starts from the new one.
    forgetTheUser();
    Files::setWritablePath(folder());
    runOnUserDatabase(schema("story.sql"));
    runOnCatalogue(schema("res.sql"));
}

TestDatabases::~TestDatabases() {
    forgetTheUser();
    Clock::reset();
    // The previous folder may have been a temporary one that is gone by now. folder_ is removed
    // after this body, when the singletons have already let go of it.
    if (Files::isFolder(previousFolder_)) Files::setWritablePath(previousFolder_);
}

std::string TestDatabases::signInVisitor(const std::string& name) {
    const auto database = MySqlite::user();
    // The order matters: the first call creates the visitor's record, and the second loads it into
    // UserInfo.
    EXPECT_TRUE(database->initVisitorDB(name) && database->initVisitorUserInfoFromDB(UserRowId::Visitor));
    auto* user = UserInfo::getInstance();
    user->loginKind = LoginKind::Visitor;
    user->isVisitorDataLoaded = true;
    return user->uid;
}

void TestDatabases::runOnUserDatabase(const std::string& script) const {
    runScript(userDatabase(folder()), script);
}

void TestDatabases::runOnCatalogue(const std::string& script) const {
    runScript({folder() + AppConstants::kCatalogueDatabase, Connection::Access::Write}, script);
}

std::string TestDatabases::askUserDatabase(const std::string& query) const {
    Connection connection;
    connection.open(userDatabase(folder()));
    std::string answer;
    // Each row overwrites the answer, so the last one stays. No rows leave it empty.
    EXPECT_EQ(connection.run({query}, [&](const Row& row) { row.read(0, answer); }), std::nullopt) << query;
    return answer;
}
