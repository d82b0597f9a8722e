// Brackets, transactions, the key, the start-up copy and schema changes.
#include <filesystem>

#include "StorageTest.h"
#include "model/AppConstants.h"
#include "model/Config.h"
#include "model/LocalFileLayout.h"
#include "storage/Connection.h"
#include "storage/StorySaving.h"

namespace {

using Database = StorageTest;
constexpr std::size_t kPage = 4096;  // The catalogue's page size, SQLite's default.

// The word "secret" in this name is what tests look for in the raw file and in the log, so another
// name must keep it or those checks would pass without proving anything.
const UserInfo::StoryInfo kStory{.storyId = "s", .storyName = "The secret garden"};

// The arguments go into the JSON unescaped, so a double quote or a backslash in the SQL would
// break the file; single quotes are fine.
std::string change(const char* type, const char* column, const char* sql) {
    return fmt::format(R"({{"type":"{}","tableName":"t_user","columnName":"{}","sqlContent":"{}"}})", type, column,
                       sql);
}

// The three leading bytes are the UTF-8 byte order mark. execSqlFromFile() insists on it, as
// ASchemaFileWithoutItsMarkIsRefused shows by cutting it off.
std::string changesFile(std::initializer_list<std::string> changes) {
    return fmt::format("\xEF\xBB\xBF[{}]", fmt::join(changes, ","));
}

// Linux lists one entry here for each descriptor the process holds. The one that reads the folder
// is counted too, but in both counts alike, so they can still be compared.
auto openFileCount() {
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
}

}  // namespace

TEST_F(Database, CannotBeReadWithoutItsKey) {
    ASSERT_TRUE(MySqlite::user()->insertStoryInfo(kStory));
    const auto bytes = Files::read(device.folder() + "story.sqlite");
    EXPECT_EQ(bytes.find("secret"), bytes.npos);
    for (const auto* passPhrase : {"Another key indeed", ""}) {
        Config::set(Config::Key::DatabaseKey, passPhrase);
        EXPECT_FALSE(MySqlite::user()->haveStory("s"));
        EXPECT_FALSE(MySqlite::user()->insertStoryInfo(kStory));
    }
    Config::reset();
    EXPECT_EQ(Files::read(device.folder() + "story.sqlite"), bytes);
}

TEST_F(Database, TheKeyComesOffAndGoesBackOn) {
    ASSERT_TRUE(MySqlite::user()->insertStoryInfo(kStory));
    // The database is already encrypted here, so this call is refused; the same call succeeds once
    // decryptSqlite() has taken the key off.
    EXPECT_FALSE(MySqlite::getInstance()->encryptSqlite());
    ASSERT_TRUE(MySqlite::getInstance()->decryptSqlite());
    EXPECT_THAT(Files::read(device.folder() + "story.sqlite"), HasSubstr("secret"));
    ASSERT_TRUE(MySqlite::getInstance()->encryptSqlite());
    EXPECT_EQ(MySqlite::user()->getStoryInfo("s"), kStory);
}

TEST_F(Database, TheScramblerTakesItsPatternFromTheSettings) {
    EXPECT_NE(MySqlite::encryData("story"), "story");
    EXPECT_EQ(MySqlite::encryData(MySqlite::encryData("story")), "story");
    // A byte that equals the pattern's stays, for it would become 0.
    Config::set(Config::Key::ScrambleKey, "ab");
    // Each byte is XORed with the pattern's byte at its place, "abab" here: 'X' (0x58) with 'b'
    // (0x62) gives 0x3A, which is ':'. The other three equal their pattern byte and stay. A second
    // pass undoes the first.
    EXPECT_EQ(MySqlite::encryData("aXab"), "a:ab");
    EXPECT_EQ(MySqlite::encryData(""), "");
    Config::reset();
}

TEST_F(Database, NestedBracketsLeakNoHandleAndLoseNoWrite) {
    const auto filesBefore = openFileCount();
    {
        // The outer bracket stays open while the next line opens and ends one of its own. The
        // write after that shows that the inner end doesn't close the database under the outer
        // bracket.
        const auto outer = MySqlite::user();
        EXPECT_TRUE(MySqlite::user()->setStarNum(1));
        EXPECT_TRUE(outer->setDiamondNum(2));
    }
    EXPECT_EQ(openFileCount(), filesBefore);
    EXPECT_EQ(device.askUserDatabase("SELECT starNum || diamondNum FROM t_user"), "12");
    // getInstance() opens no bracket, and both brackets above have ended, so this write must fail.
    EXPECT_FALSE(MySqlite::getInstance()->setStarNum(3));
}

TEST_F(Database, AFailureEndsItsBracketAndLogsNoValue) {
    device.runOnUserDatabase("DROP TABLE t_story_info");
    {
        const auto database = MySqlite::user();
        // This statement fails for want of its table. The two calls after it are refused as well,
        // although t_user is still there, since the first failure has ended the bracket.
        EXPECT_FALSE(database->insertStoryInfo(kStory));
        EXPECT_FALSE(database->setCashPassword("secret1"));
        EXPECT_FALSE(database->isVisitorFirstLanding());
    }
    EXPECT_THAT(log.errors,
                ElementsAre("--insertStoryInfo--insert storyInfo t_story_info error:no such table: t_story_info",
                            StartsWith("--setCashPassword--update password t_user error:"),
                            StartsWith("--isVisitorFirstLanding--select t_user error:")));
    EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("secret"))));
    EXPECT_TRUE(MySqlite::user()->setStarNum(1));
}

TEST_F(Database, ATransactionKeepsAllOrNothing) {
    device.runOnUserDatabase("DROP TABLE t_chat");
    const auto stored = [&] { return device.askUserDatabase("SELECT starNum || ' ' || diamondNum FROM t_user"); };
    const auto database = MySqlite::user();

    // The write itself succeeds and "&& false" makes the function report failure, so the star
    // number has to go back to 100.
    EXPECT_FALSE(database->transact([&] { return database->setStarNum(1) && false; }));
    EXPECT_EQ(stored(), "100 10");

    // The inner failure undoes the inner write alone, and the outer transaction goes on. A bracket
    // opened inside it writes as part of it, so the stars become 2 while the diamonds stay 10.
    EXPECT_TRUE(database->transact([&] {
        EXPECT_FALSE(database->transact([&] { return database->setDiamondNum(2) && false; }));
        return MySqlite::user()->setStarNum(2);
    }));
    EXPECT_EQ(stored(), "2 10");

    // Neither an ignored failure nor a new bracket after it gets a write through.
    EXPECT_FALSE(database->transact([&] {
        database->setStarNum(3);
        // This fails in SQL because t_chat was dropped above. The error dooms the whole
        // transaction: the 3 written before it and the one tried after it are both absent, though
        // the function returns true.
        database->haveChat("c");
        MySqlite::user()->setDiamondNum(3);
        return true;
    }));
    EXPECT_EQ(stored(), "2 10");
}

TEST_F(Database, TheUserDatabaseIsCopiedOnlyWhenAbsentOrEmpty) {
    const auto path = device.folder() + "story.sqlite";
    ASSERT_TRUE(Files::write(path, "damaged"));
    EXPECT_FALSE(MySqlite::copyData("story.sqlite"));
    EXPECT_EQ(Files::read(path), "damaged");

    ASSERT_TRUE(Files::write(path, ""));
    // An empty file counts as absent, so a copy is attempted. The folder takes the name that the
    // copy is first written under and makes it fail, and the database must still count as missing
    // afterwards.
    Files::createFolder(path + ".tmp");
    EXPECT_FALSE(MySqlite::copyData("story.sqlite"));
    EXPECT_FALSE(MySqlite::isFileExist("story.sqlite"));

    Files::remove(path + ".tmp");
    EXPECT_TRUE(MySqlite::copyData("story.sqlite"));
    log.errors.clear();
    MySqlite::getInstance()->execSqlFromFile();
    EXPECT_TRUE(MySqlite::user()->isVisitorFirstLanding());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Database, SchemaChangesApplyOnceAndStopAtAFailure) {
    // An unknown type and an entry that is no object are passed over, and the entries after them
    // still run; a failing statement ends the run instead.
    deliver("sql.txt", changesFile({
                           change("add_column", "pet", "ALTER TABLE t_user ADD pet; UPDATE t_user SET pet = 'cat'"),
                           change("add_column", "starN", "not run, because starNum holds the name"),
                           change("drop_column", "absent", "not run"),
                           change("rename", "", "not run"),
                           "7",
                           change("drop_column", "pet", "UPDATE t_user SET pet = pet || '!'"),
                           change("add_table", "", "CREATE TABLE t_user (a)"),
                           change("drop_table", "", "DROP TABLE t_user"),
                       }));
    MySqlite::getInstance()->execSqlFromFile();
    MySqlite::getInstance()->execSqlFromFile();
    // The first run adds pet as "cat" and appends one '!'. The second skips the addition, since
    // the column is there, and appends another. That the table can still be read shows that the
    // drop after the failed entry was not reached.
    EXPECT_EQ(device.askUserDatabase("SELECT pet FROM t_user"), "cat!!");
    const auto line =
        "--execSqlFromFile--error:table t_user already exists,add_table:t_user,sql:CREATE TABLE t_user (a)";
    EXPECT_THAT(log.errors, ElementsAre(line, line));
}

TEST_F(Database, ASchemaFileWithoutItsMarkIsRefused) {
    for (const auto& text :
         {changesFile({change("drop_table", "", "DROP TABLE t_user")}).substr(3), std::string("[]")}) {
        log.errors.clear();
        deliver("sql.txt", text);
        MySqlite::getInstance()->execSqlFromFile();
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("parse Json Error:execSqlFromFile--->")));
    }
}

TEST_F(Database, ItemsAreFoundByWholeBackgroundIds) {
    device.runOnCatalogue(
        "INSERT INTO t_item (itemId, storyBgIdList) VALUES (1, '1'), (2, '11'), (3, '1/5'), (4, '5/1'), "
        "(5, '5/1/7'), (6, '21/5'), (7, NULL);"
        "INSERT INTO t_storybg VALUES (4, 'a', 'b', 1, 2, 0);"
        "INSERT INTO t_crowdfunding_storybg VALUES ('c', 4)");
    const auto catalogue = MySqlite::catalogue();
    // The list holds ids joined by '/', and 1 must match a whole id: '1/5', '5/1' and '5/1/7'
    // count, '11' and '21/5' do not.
    EXPECT_THAT(each(catalogue->getItemInfoByStoryBgId(1), &UserInfo::ItemInfo::itemId), ElementsAre(1, 3, 4, 5));
    // Here the id must be the whole list, so item 1 with '1' is the single match.
    EXPECT_THAT(catalogue->getItemIdListByStoryBgId(1), ElementsAre(1));
    EXPECT_THAT(catalogue->getItemInfoById(5).storyBgIdList, ElementsAre(5, 1, 7));
    EXPECT_EQ(catalogue->getItemInfoById(7), UserInfo::ItemInfo{.itemId = 7});
    EXPECT_EQ(catalogue->getItemInfoById(8), UserInfo::ItemInfo{});
    EXPECT_EQ(catalogue->getStoryBgInfoById(4), (UserInfo::StoryBgInfo{4, "a", "b", 1, 2}));
    EXPECT_EQ(catalogue->getStoryBgIdByCrowdfundingId("c"), 4);
}

TEST_F(Database, AnUpdatedCatalogueWinsAndBooksAreReadByPosition) {
    const auto book = device.folder() + "book.sqlite";
    // SQLite creates the file when it is attached. The column names say nothing, so a field can be
    // filled by position alone.
    device.runOnCatalogue("ATTACH '" + book +
                          "' AS book; CREATE TABLE book.t_item (a, b, c, d, e, f, g, h, i);"
                          "INSERT INTO book.t_item VALUES (1, 'cat', 2, '3/4', '5', 6, 7, 8, 9)");
    const UserInfo::ItemInfo cat{1, "cat", ItemKind::RandomSkeleton, {3, 4}, {5}, 6, 7, 8, 9};
    const auto outer = MySqlite::book(book);
    EXPECT_THAT(MySqlite::book(book + "-absent")->getImageBookItemInfo(), IsEmpty());
    EXPECT_FALSE(Files::exists(book + "-absent"));
    EXPECT_THAT(outer->getImageBookItemInfo(), ElementsAre(cat));

    deliver("res.sqlite", Files::read(book));
    EXPECT_THAT(MySqlite::catalogue()->getAllItemInfo(), ElementsAre(cat));
}

// An update that opened but had a damaged page, or held a bogus table, was used, and the paid Fairy Kingdom lost its
// lock for good. An update is kept only when it is whole and holds all that the package's catalogue holds, as it holds
// it.
TEST_F(Database, AnUpdatedCatalogueIsKeptOnlyWhenWholeAndHoldingAllOfThePackages) {
    const std::string packaged = Files::read(AppConstants::kCatalogueDatabase);
    // The page that is overwritten below must not be the first, which holds SQLite's header; with
    // four pages or more the middle one never is.
    ASSERT_GT(packaged.size(), 3 * kPage);
    const auto folder = Files::writablePath() + LocalFileLayout::kUpdateFolder;
    const auto update = folder + AppConstants::kCatalogueDatabase;
    ASSERT_TRUE(Files::createFolder(folder));
    const auto isKept = [&](const std::string& bytes, const std::string& script = "") {
        EXPECT_TRUE(Files::write(update, bytes));
        Connection connection;
        if (!script.empty()) {
            EXPECT_TRUE(connection.open({update, Connection::Access::Write}));
            EXPECT_FALSE(connection.runScript(script));
        }
        // The script's changes must be in the file, and the file let go, before copyCatalogue()
        // judges it.
        connection.close();
        MySqlite::copyCatalogue();
        return Files::exists(update);
    };
    EXPECT_TRUE(isKept(packaged));
    EXPECT_TRUE(isKept(packaged, "INSERT INTO t_item (itemId, isCharge) VALUES (99999, 1)"));

    std::string damaged = packaged;
    // Dividing first rounds down to a page boundary: ten pages, 40960 bytes, give 10 / 2 * 4096 =
    // 20480, the start of the sixth page.
    damaged.replace(damaged.size() / kPage / 2 * kPage, kPage, kPage, 'Z');
    EXPECT_FALSE(isKept(damaged)) << "a damaged page";
    EXPECT_FALSE(isKept(packaged, "UPDATE t_storybg SET isCharge = 0")) << "a paid background made free";
    EXPECT_FALSE(isKept(packaged, "DELETE FROM t_item WHERE itemId = (SELECT max(itemId) FROM t_item)"))
        << "an item gone";
    EXPECT_FALSE(isKept(packaged, "DROP TABLE t_item; CREATE TABLE t_item (itemId, isCharge)")) << "a bogus table";
    EXPECT_FALSE(isKept("not a database"));
}

// Whatever happens to it, a user database that cannot be read stays as it is: start-up finds it out once, and from then
// on neither the schema changes nor a save write to it, nor leave files behind.
TEST_F(Database, AnUnreadableUserDatabaseIsNeitherWrittenToNorSavedBeside) {
    // The long text makes the file well over 8192 bytes, so that cutting it there really loses
    // pages.
    ASSERT_TRUE(MySqlite::user()->insertStoryInfo({.storyId = "s", .storyInfo = std::string(20000, 'x')}));
    const auto path = device.folder() + "story.sqlite";
    const auto whole = Files::read(path);
    const auto narration = device.folder() + "record/defaultRecord_1.mp3";
    const auto recordFiles = [&] {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device.folder() + "record"))
            paths.push_back(entry.path());
        return paths;
    };
    const std::pair<const char*, std::string> kDamages[] = {
        {"garbage", "Not a database, only words."},
        {"cut short", whole.substr(0, 8192)},
        {"another key", Files::read("res.sqlite")},
    };
    for (const auto& [damage, bytes] : kDamages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Files::write(path, bytes));
        // The finding is kept until the next check, so this must follow each change of the file's
        // bytes, also when the whole file is put back at the end.
        MySqlite::getInstance()->checkUserDatabase();
        EXPECT_FALSE(MySqlite::getInstance()->isUserDatabaseReadable());
        MySqlite::getInstance()->execSqlFromFile();
        ASSERT_TRUE(Files::createFolder(device.folder() + "record") && Files::write(narration, "voice"));
        EXPECT_FALSE(saveNewStory(makeNewStory(StoryType::Picture), {{1, narration}}));
        EXPECT_FALSE(MySqlite::user()->insertStoryInfo(kStory));
        EXPECT_EQ(Files::read(path), bytes);
        // SQLite puts its rollback journal here while writing, so one left behind would be the
        // trace of a write that broke off.
        EXPECT_FALSE(Files::exists(path + "-journal"));
        EXPECT_THAT(recordFiles(), ElementsAre(narration));
    }
    ASSERT_TRUE(Files::write(path, whole));
    MySqlite::getInstance()->checkUserDatabase();
    EXPECT_TRUE(MySqlite::getInstance()->isUserDatabaseReadable());
    EXPECT_TRUE(MySqlite::user()->haveStory("s"));
}
