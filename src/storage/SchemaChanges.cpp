// The user database is copied only once, so later versions change its tables through a file that is applied at every
// start: a byte-order mark, then a JSON array of UserInfo::SqliteInfo.
#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/Fields.h"
#include "storage/MySqlite.h"
#include "storage/Statement.h"

namespace {

constexpr char kChangesFile[] = "sql.txt";
// In UTF-8 the mark takes three bytes. They are cut off without a test, so the file must begin
// with it, or the opening bracket would go too.
constexpr std::size_t kByteOrderMarkSize = 3;

// An entry that is not an object gives an empty change, and a field that is absent or not a string
// stays empty. An empty type matches nothing in applyChange, so such an entry is passed over.
UserInfo::SqliteInfo readChange(const rapidjson::Value& entry) {
    UserInfo::SqliteInfo change;
    if (!entry.IsObject()) return change;
    forEachField(change, [&](const char* name, std::string& text) {
        const auto member = entry.FindMember(name);
        if (member != entry.MemberEnd() && member->value.IsString()) text = member->value.GetString();
    });
    return change;
}

// Nothing tests here whether the table exists. As the file is applied at every start, the SQL
// itself has to bear repetition, for example through IF NOT EXISTS.
bool changeTable(Connection& database, const UserInfo::SqliteInfo& change) {
    const auto failure = database.runScript(change.sqlContent);
    if (failure)
        Log::error("--execSqlFromFile--error:{},{}:{},sql:{}", *failure, change.type, change.tableName,
                   change.sqlContent);
    return !failure;
}

// A column counts as present when its name occurs anywhere in the table's definition.
bool changeColumn(Connection& database, const UserInfo::SqliteInfo& change, bool ifPresent) {
    const Statement test{"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? AND sql LIKE ?",
                         {change.tableName, "%" + change.columnName + "%"}};
    // A table that does not exist counts as lacking the column: a drop is then skipped, while an
    // add runs and fails.
    bool isPresent = false;
    auto failure = database.run(test, [&](const Row& row) { isPresent = row.get<int>(0) != 0; });
    // The log names the statement that failed: the test if the lookup broke, otherwise the change
    // itself.
    const auto& sql = failure ? test.text : change.sqlContent;
    // For add_column ifPresent is false, so the script runs while the column is absent. At the
    // next start isPresent is true, nothing runs and the change counts as done.
    if (!failure && isPresent == ifPresent) failure = database.runScript(sql);
    if (failure)
        Log::error("--execSqlFromFile--error:{},{}:{},column:{},sql:{}", *failure, change.type, change.tableName,
                   change.columnName, sql);
    return !failure;
}

// An unknown type counts as success, so that it does not keep the entries after it from being
// applied.
bool applyChange(Connection& database, const UserInfo::SqliteInfo& change) {
    if (change.type == "add_table" || change.type == "drop_table") return changeTable(database, change);
    if (change.type == "add_column") return changeColumn(database, change, false);
    if (change.type == "drop_column") return changeColumn(database, change, true);
    return true;
}

}  // namespace

void MySqlite::execSqlFromFile() {
    if (!Files::exists(kChangesFile)) return;
    rapidjson::Document changes;
    // The iterative parser does not recurse, so deep nesting in the file cannot exhaust the call
    // stack.
    changes.Parse<rapidjson::kParseIterativeFlag>(Files::read(kChangesFile).erase(0, kByteOrderMarkSize).c_str());
    if (changes.HasParseError())
        return Log::error("parse Json Error:execSqlFromFile--->{}", static_cast<unsigned>(changes.GetParseError()));
    if (!changes.IsArray()) return;

    const auto bracket = user();
    // Entries run in file order and the first failure ends the loop, so a later change never runs
    // on a table that an earlier one failed to prepare. The next start begins again with the first
    // entry.
    for (const auto& entry : changes.GetArray())
        if (!applyChange(user_, readChange(entry))) return;
}
