/*
 * Keeps pairs of texts in a two-column table, one statement per method, so `create` must run
 * first. The table's name is pasted into the SQL, since SQLite binds values only.
 */
#include "server/store/Links.h"

#include <fmt/format.h>

namespace Server {

void Links::create() {
    database_.run(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (source TEXT, target TEXT, UNIQUE (source, target))", name_));
}

void Links::add(std::string_view from, std::string_view to) {
    // A pair that is already there is ignored, so it keeps its rowid and its place in what `of`
    // returns.
    database_.run(fmt::format("INSERT OR IGNORE INTO {} VALUES (?, ?)", name_), {from, to});
}

void Links::remove(std::string_view from, std::string_view to) {
    database_.run(fmt::format("DELETE FROM {} WHERE source = ? AND target = ?", name_), {from, to});
}

bool Links::has(std::string_view from, std::string_view to) const {
    return !database_.run(fmt::format("SELECT 1 FROM {} WHERE source = ? AND target = ?", name_), {from, to}).empty();
}

std::vector<std::string> Links::of(std::string_view from) const {
    return database_.run(fmt::format("SELECT target FROM {} WHERE source = ? ORDER BY rowid", name_), {from});
}

}  // namespace Server
