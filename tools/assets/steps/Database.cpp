/*
 * Runs SQL text into a new SQLite database and adds the step for the user database. That step
 * reads the schema and pass phrase when it is added, and both count as its input, but derives the
 * key only when it runs.
 */
#include "assets/steps/Database.h"

#include <sqlite3.h>

#include <memory>

#include "assets/Mistake.h"
#include "assets/recipe/Clause.h"
#include "assets/steps/Steps.h"
#include "storage/DatabaseKey.h"

namespace assets {
namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const size_t start = text.find_first_not_of(kBlanks);
    // Blank text has no start, and substr would throw on npos. The "\r" among the blanks takes
    // care of lines ending in "\r\n".
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

// As in the app, the environment comes before the file.
std::string passPhrase(const Path& config) {
    if (const char* value = std::getenv("STORY_DATABASE_KEY")) return value;
    // The first matching line wins. Only its first "=" divides it, so the value may contain more
    // of them.
    for (const std::string& line : split(readFile(config), "\n"))
        if (const size_t equals = line.find('=');
            equals != line.npos && trimmed(line.substr(0, equals)) == "databaseKey")
            return trimmed(line.substr(equals + 1));
    throw Mistake(config, "databaseKey is missing");
}

}  // namespace

void writeDatabase(const Path& file, const std::string& statements, const std::string& key, const std::string& origin) {
    sqlite3* handle = nullptr;
    int status = sqlite3_open(file.c_str(), &handle);
    // Taken over before the status is looked at, because SQLite usually gives a handle even when
    // opening fails, and it must be closed too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(handle, sqlite3_close);
    // The key must be set before anything else touches the database.
    if (status == SQLITE_OK && !key.empty()) status = sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
    // One transaction, so a failing statement leaves none of the rows committed. The line break
    // and semicolon before COMMIT end a last line that is a comment or lacks its semicolon.
    if (status == SQLITE_OK)
        status = sqlite3_exec(handle, ("BEGIN;" + statements + "\n;COMMIT;").c_str(), nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) throw Mistake(origin, sqlite3_errmsg(handle));
}

void addUserDatabase(const Sources& sources, Builder& builder) {
    const Path schemaFile = sources.folder / "schema/story.sql";
    const std::string schema = readFile(schemaFile);
    const std::string phrase = passPhrase(sources.folder / "config.ini");
    builder.add({schemaFile, {"story.sqlite"}, schema + phrase, [=](const auto& outputs) {
                     const std::string key = deriveDatabaseKey(phrase);
                     if (key.empty()) throw Mistake(schemaFile, "the key cannot be derived");
                     writeDatabase(outputs[0], schema, key, schemaFile);
                 }});
}

}  // namespace assets
