/*
 * Turns columns and filters into SQL text with question marks, and carries the values beside it in
 * the same order. Reads go through select, and every statement ends in run, which adds the filter,
 * hands the whole to the connection and logs a failure. Callers learn of a failure only as false;
 * count, and the templates built on select, do not pass it on.
 */
#include "storage/Table.h"

#include <cmath>

#include "engine/base/Log.h"

namespace {

// `pattern` once for each column, with {} standing for its name.
std::string listOf(const Columns& columns, std::string_view pattern) {
    // For the columns uid and name, the pattern "{} = ?" gives "uid = ?, name = ?", and a bare "?"
    // gives "?, ?", since fmt ignores an argument that is not used.
    std::vector<std::string> entries;
    for (const auto& column : columns) entries.push_back(fmt::format(fmt::runtime(pattern), column.name));
    return fmt::to_string(fmt::join(entries, ", "));
}

std::vector<SqlValue> valuesOf(const Columns& columns) {
    std::vector<SqlValue> values;
    for (const auto& column : columns) values.push_back(column.value);
    return values;
}

}  // namespace

// The remaining columns keep their order, and a name that no column has is ignored.
Columns only(Columns columns, std::initializer_list<std::string_view> names) {
    std::erase_if(columns, [&](const Column& column) { return std::ranges::count(names, column.name) == 0; });
    return columns;
}

Columns without(Columns columns, std::initializer_list<std::string_view> names) {
    std::erase_if(columns, [&](const Column& column) { return std::ranges::count(names, column.name) != 0; });
    return columns;
}

// In double quotes, SQLite would read the name of a missing column as a text.
std::string namesOf(const Columns& columns) {
    return listOf(columns, "`{}`");
}

// For example, 0.1 + 0.2 in double is 0.30000000000000004, which comes back as 0.3.
double roundedMoney(double money) {
    return std::round(money * 1e6) / 1e6;
}

bool Table::select(Caller caller, std::string_view expressions, const Filter& filter,
                   const std::function<void(const Row&)>& onRow) const {
    return run(caller, "select data", {fmt::format("SELECT {} FROM {}", expressions, name_)}, filter, onRow);
}

int Table::count(Caller caller, const Filter& filter) const {
    return lastOf(values<int>(caller, "count(*)", filter));
}

bool Table::insert(Caller caller, const Columns& columns) const {
    auto text = fmt::format("INSERT INTO {} ({}) VALUES ({})", name_, namesOf(columns), listOf(columns, "?"));
    return run(caller, "insert data", {std::move(text), valuesOf(columns)}, {});
}

bool Table::update(Caller caller, const Columns& columns, const Filter& filter) const {
    auto text = fmt::format("UPDATE {} SET {}", name_, listOf(columns, "`{}` = ?"));
    // Needs at least one column, as back() has no meaning on an empty list. The last column's name
    // goes to the log: setting level is logged as "update level" unless the caller gives its own
    // action.
    return run(caller, fmt::format("update {}", columns.back().name), {std::move(text), valuesOf(columns)}, filter);
}

bool Table::set(Caller caller, std::string_view column, const SqlValue& value, const Filter& filter) const {
    return update(caller, {{column, value}}, filter);
}

// An empty filter deletes every row.
bool Table::remove(Caller caller, const Filter& filter) const {
    return run(caller, "delete data", {fmt::format("DELETE FROM {}", name_)}, filter);
}

bool Table::run(Caller caller, std::string_view usualAction, Statement statement, const Filter& filter,
                const std::function<void(const Row&)>& onRow) const {
    if (!filter.text.empty()) statement.text += " WHERE " + filter.text;
    // The values for SET or VALUES are already in the list, so those of the filter go behind them,
    // just as WHERE stands last in the text.
    statement.values.insert(statement.values.end(), filter.values.begin(), filter.values.end());
    const auto failure = connection_.run(statement, onRow);
    if (!failure) return true;
    Log::error("--{}--{} {}{} error:{}{}{}", caller.method, caller.action.empty() ? usualAction : caller.action, name_,
               caller.afterTable, *failure, caller.sqlLabel, caller.sqlLabel.empty() ? "" : statement.text);
    return false;
}
