#include "server/store/Table.h"

namespace Server {

void Rows::create() {
    database_.run(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (arrival INTEGER PRIMARY KEY, id TEXT UNIQUE, owner TEXT, subject "
                    "TEXT, json TEXT)",
                    name_));
    for (const auto* column : {"owner", "subject"})
        database_.run(fmt::format("CREATE INDEX IF NOT EXISTS {0}_{1} ON {0} ({1})", name_, column));
}

void Rows::put(const Keys& keys, std::string_view json) {
    database_.run(
        fmt::format("REPLACE INTO {0} VALUES ((SELECT arrival FROM {0} WHERE id = ?1), ?1, ?2, ?3, ?4)", name_),
        {keys.id, keys.owner, keys.subject, json});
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

std::vector<std::string> Rows::select(std::string_view condition, std::initializer_list<std::string_view> values,
                                      std::size_t most) const {
    return database_.run(fmt::format("SELECT json FROM {} WHERE {} ORDER BY arrival LIMIT {}", name_, condition, most),
                         values);
}

std::size_t Rows::count(std::string_view column, std::string_view value) const {
    const auto rows = database_.run(fmt::format("SELECT count(*) FROM {} WHERE {} = ?", name_, column), {value});
    return rows.empty() ? 0 : std::stoul(rows.front());
}

}  // namespace Server
