// Builds and runs the statements on one table, and logs those that fail.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Fields.h"
#include "storage/Connection.h"
#include "storage/Statement.h"

// Who runs a statement, for the line "--method--action table error:...".
struct Caller {
    std::string_view method;
    std::string_view action;      // When empty, the usual words for that kind of statement.
    std::string_view sqlLabel;    // When given, the line ends with it and the statement's text.
    std::string_view afterTable;  // Stands between the table's name and " error:".

    Caller(const char* method, std::string_view action = {}, std::string_view sqlLabel = {},
           std::string_view afterTable = {})
        : method(method), action(action), sqlLabel(sqlLabel), afterTable(afterTable) {}
};

// What follows WHERE. Empty for every row.
using Filter = Statement;

template <class... Values>
Filter where(std::string clause, const Values&... values) {
    return {std::move(clause), {SqlValue(values)...}};
}

struct Column {
    std::string_view name;
    SqlValue value;
};
using Columns = std::vector<Column>;

template <class AnyRecord>
Columns columnsOf(const AnyRecord& record) {
    Columns columns;
    forEachField(record, [&](const char* name, const auto& value) { columns.push_back({name, value}); });
    return columns;
}

Columns only(Columns columns, std::initializer_list<std::string_view> names);
Columns without(Columns columns, std::initializer_list<std::string_view> names);
// Quoted and joined by commas.
std::string namesOf(const Columns& columns);

class Table {
public:
    Table(Connection& connection, const char* name) : connection_(connection), name_(name) {}

    // `expressions` gives a column for each of the record's fields, in their order.
    template <class AnyRecord>
    std::vector<AnyRecord> records(Caller caller, const Filter& filter,
                                   const std::string& expressions = namesOf(columnsOf(AnyRecord{}))) const {
        std::vector<AnyRecord> result;
        select(caller, expressions, filter, [&](const Row& row) {
            int column = 0;
            forEachField(result.emplace_back(), [&](const char*, auto& value) { row.read(column++, value); });
        });
        return result;
    }

    template <class Value>
    std::vector<Value> values(Caller caller, std::string_view expression, const Filter& filter) const {
        std::vector<Value> result;
        select(caller, expression, filter, [&](const Row& row) { result.push_back(row.get<Value>(0)); });
        return result;
    }

    bool select(Caller caller, std::string_view expressions, const Filter& filter,
                const std::function<void(const Row&)>& onRow) const;
    int count(Caller caller, const Filter& filter) const;
    bool has(Caller caller, const Filter& filter) const { return count(caller, filter) != 0; }

    // Columns that are not named become NULL.
    bool insert(Caller caller, const Columns& columns) const;
    bool update(Caller caller, const Columns& columns, const Filter& filter) const;
    bool set(Caller caller, std::string_view column, const SqlValue& value, const Filter& filter) const;
    bool remove(Caller caller, const Filter& filter) const;

private:
    bool run(Caller caller, std::string_view usualAction, Statement statement, const Filter& filter,
             const std::function<void(const Row&)>& onRow = {}) const;

    Connection& connection_;
    const char* name_;
};

// A user's money is stored to six decimal places.
double roundedMoney(double money);

// What a question for one row answers: the last that matched, or an empty value.
template <class Value>
Value lastOf(std::vector<Value> rows) {
    return rows.empty() ? Value{} : std::move(rows.back());
}
