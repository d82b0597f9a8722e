/*
 * Turns operations on rows into SQLite statements, for a table that holds each record as JSON
 * beside its keys and chosen columns. `create` comes first and rebuilds a table whose columns have
 * changed; its result tells Table to call `fill`, which sets the new columns from the JSON. From
 * then on `put` writes keys, JSON and columns together, so they agree. Names, conditions and
 * orders become part of the SQL itself, so they must be the server's own, and outside values go
 * through the bound ones.
 */
#include "server/store/Table.h"

#include <fmt/ranges.h>

namespace Server {
namespace {

// As INTEGER PRIMARY KEY, `arrival` is SQLite's rowid and gets a number by itself when NULL is
// inserted. The UNIQUE id is what makes REPLACE in `put` find the old row.
constexpr std::string_view kKeyColumns = "arrival INTEGER PRIMARY KEY, id TEXT UNIQUE, owner TEXT, subject TEXT";

std::string_view affinityName(Affinity affinity) {
    switch (affinity) {
        case Affinity::Integer: return "INTEGER";
        case Affinity::Real: return "REAL";
        case Affinity::Text: return "TEXT";
    }
    return "TEXT";
}

// The statement's view of its values.
std::vector<std::string_view> viewsOf(std::span<const std::string> values) {
    // The views point into `values`, which must outlive the statement.
    return {values.begin(), values.end()};
}

}  // namespace

// The record comes last, so that SQLite finds the columns without reading through a long one.
std::string Rows::definition() const {
    std::string columns(kKeyColumns);
    for (const auto& column : columns_) columns += fmt::format(", {} {}", column.name, affinityName(column.affinity));
    return fmt::format("CREATE TABLE {} ({}, json TEXT)", name_, columns);
}

bool Rows::create() {
    // SQLite keeps the statement that made a table as it was written, from its name on.
    const auto made = database_.run("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {name_});
    // The definitions are compared as text, so even a changed order of columns or a different
    // space leads to a rebuild.
    const bool isOtherwise = !made.empty() && made.front() != definition();
    if (isOtherwise) {
        const auto before = name_ + "_before";
        database_.run(fmt::format("ALTER TABLE {} RENAME TO {}", name_, before));
        database_.run(definition());
        // Just the parts that every shape of the table has are copied. Taking `arrival` along
        // keeps the order of the rows.
        database_.run(
            fmt::format("INSERT INTO {0} (arrival, id, owner, subject, json) SELECT arrival, id, owner, "
                        "subject, json FROM {1}",
                        name_, before));
        // The old indexes followed the renamed table and go with it. If they were still there
        // below, IF NOT EXISTS would find their names taken and leave the new table without
        // indexes.
        database_.run(fmt::format("DROP TABLE {}", before));
    } else if (made.empty()) {
        database_.run(definition());
    }
    auto indexes = indexes_;
    indexes.insert(indexes.begin(), {"owner", "subject"});
    for (const auto& columns : indexes) {
        // For "stories" and "shown, status, likes" the name becomes "stories_shown_status_likes".
        auto indexName = fmt::format("{}_{}", name_, columns);
        std::erase(indexName, ' ');
        std::ranges::replace(indexName, ',', '_');
        database_.run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})", indexName, name_, columns));
    }
    return isOtherwise;
}

void Rows::fill(const std::function<std::optional<std::vector<std::string>>(std::string_view json)>& valuesOf) {
    if (columns_.empty()) return;
    std::vector<std::string> settings;
    for (const auto& column : columns_) settings.push_back(fmt::format("{} = ?", column.name));
    const auto update = fmt::format("UPDATE {} SET {} WHERE arrival = ?", name_, fmt::join(settings, ", "));
    for (const auto& row : database_.runRows(fmt::format("SELECT arrival, json FROM {}", name_), {})) {
        auto values = valuesOf(row[1]);
        if (!values) continue;
        // The arrival goes last, as its question mark follows those of the columns.
        values->push_back(row[0]);
        database_.run(update, viewsOf(*values));
    }
}

void Rows::put(const Keys& keys, std::string_view json, std::span<const std::string> values) {
    std::string names = "arrival, id, owner, subject, json";
    // REPLACE deletes the old row before it inserts, so its arrival is looked up and written
    // again. For a new id the lookup gives NULL, and SQLite assigns the next number.
    std::string places = fmt::format("(SELECT arrival FROM {} WHERE id = ?1), ?1, ?2, ?3, ?4", name_);
    std::vector<std::string_view> bound = {keys.id, keys.owner, keys.subject, json};
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        names += fmt::format(", {}", columns_[index].name);
        // ?1 to ?4 are the id, owner, subject and JSON, so the first column is ?5. `values` must
        // hold one entry per column.
        places += fmt::format(", ?{}", index + 5);
        bound.push_back(values[index]);
    }
    database_.run(fmt::format("REPLACE INTO {} ({}) VALUES ({})", name_, names, places), bound);
}

void Rows::remove(std::string_view id) {
    database_.run(fmt::format("DELETE FROM {} WHERE id = ?", name_), {id});
}

std::vector<std::string> Rows::all() const {
    return database_.run(fmt::format("SELECT json FROM {} ORDER BY arrival", name_));
}

std::vector<std::string> Rows::where(std::string_view column, std::string_view value) const {
    return database_.run(fmt::format("SELECT json FROM {} WHERE {} = ? ORDER BY arrival", name_, column), {value});
}

std::vector<std::string> Rows::select(const Selection& selection, std::span<const std::string_view> values) const {
    // A default Selection reads "WHERE 1 ORDER BY arrival LIMIT -1 OFFSET 0", which is every row,
    // since SQLite takes a negative limit as none.
    return database_.run(fmt::format("SELECT json FROM {} WHERE {} ORDER BY {} LIMIT {} OFFSET {}", name_,
                                     selection.condition, selection.order, selection.most, selection.skip),
                         values);
}

std::size_t Rows::count(std::string_view column, std::string_view value) const {
    return count(fmt::format("{} = ?", column), std::span(&value, 1));
}

std::size_t Rows::count(std::string_view condition, std::span<const std::string_view> values) const {
    const auto rows = database_.run(fmt::format("SELECT count(*) FROM {} WHERE {}", name_, condition), values);
    return rows.empty() ? 0 : std::stoul(rows.front());
}

// Those before the best row are those with a higher key, and those with the same key that came later.
std::optional<std::size_t> Rows::place(std::string_view key, std::string_view among, std::string_view which,
                                       std::span<const std::string_view> values) const {
    // The >= counts the best row itself, so places start at 1. With keys 9, 7, 7 that arrived as
    // 1, 2, 3, the row of arrival 2 is third: after the 9, the newer 7 and with itself.
    const auto places = database_.run(
        fmt::format("SELECT (SELECT count(*) FROM {0} AS other WHERE ({2}) AND (other.{1} > best.{1} OR (other.{1} = "
                    "best.{1} AND other.arrival >= best.arrival))) FROM (SELECT {1}, arrival FROM {0} WHERE ({2}) AND "
                    "({3}) ORDER BY {1} DESC, arrival DESC LIMIT 1) AS best",
                    name_, key, among, which),
        values);
    // With no best row the outer SELECT has nothing to run on and returns no row, rather than a
    // count of 0.
    if (places.empty()) return std::nullopt;
    return std::stoul(places.front());
}

}  // namespace Server
