// The records of one kind, kept in their wire form and in the order of their arrival, with columns of their own for
// what SQLite selects and sorts them by.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <type_traits>

#include "protocol/wire/Json.h"
#include "server/store/Database.h"

namespace Server {

// What a record is found by.
struct Keys {
    std::string id;
    std::string owner;    // The user whose list it is on.
    std::string subject;  // What it is about, or the other user.
};

// The id of a record that only two values together tell apart.
template <class Second>
std::string pairId(std::string_view first, const Second& second) {
    return fmt::format("{}:{}:{}", first.size(), first, second);
}

// How SQLite compares the values of a column.
enum class Affinity { Integer, Real, Text };

// A column beside the record, whose value a listing selects or sorts by.
template <class Kind>
struct Column {
    std::string_view name;
    Affinity affinity;
    std::string (*value)(const Kind&);
};

namespace Columns {

template <class Value>
std::string text(const Value& value) {
    if constexpr (std::is_enum_v<Value>)
        return std::to_string(static_cast<std::underlying_type_t<Value>>(value));
    else if constexpr (std::is_same_v<Value, std::string>)
        return value;
    // The shortest form that reads back as the same number, so that the order stays that of the record.
    else
        return fmt::format("{}", value);
}

template <class>
struct MemberOf;
template <class Kind, class Value>
struct MemberOf<Value Kind::*> {
    using Record = Kind;
    static constexpr Affinity affinity = std::is_floating_point_v<Value>      ? Affinity::Real
                                         : std::is_same_v<Value, std::string> ? Affinity::Text
                                                                              : Affinity::Integer;
};

}  // namespace Columns

// The column of a field as it is, such as column<&StoryInfo::upNum>("likes").
template <auto field>
constexpr Column<typename Columns::MemberOf<decltype(field)>::Record> column(std::string_view name) {
    using Member = Columns::MemberOf<decltype(field)>;
    return {name, Member::affinity, [](const typename Member::Record& record) { return Columns::text(record.*field); }};
}

// What a listing asks of SQLite: a condition and an order of the server's own, whose question marks stand for the
// values that go with them, and a window of the result.
struct Selection {
    std::string condition = "1";
    std::string order = "arrival";
    std::int64_t most = -1;  // No limit.
    std::int64_t skip = 0;
};

// The untyped half of a Table.
class Rows {
public:
    struct Shape {
        std::string_view name;
        Affinity affinity;
    };

    // Each index is a list of columns, such as "shown, status, likes".
    Rows(Database& database, std::string name, std::vector<Shape> columns = {}, std::vector<std::string> indexes = {})
        : database_(database), name_(std::move(name)), columns_(std::move(columns)), indexes_(std::move(indexes)) {}

    const std::string& name() const { return name_; }
    // True when the table was there with other columns: then it holds its rows as before, with their own columns
    // empty until fill sets them.
    bool create();
    // A row that is there keeps its place in the order. `values` are those of the columns, in their order.
    void put(const Keys& keys, std::string_view json, std::span<const std::string> values);
    void remove(std::string_view id);
    bool has(std::string_view id) const { return !where("id", id).empty(); }
    std::vector<std::string> all() const;
    std::vector<std::string> where(std::string_view column, std::string_view value) const;
    std::size_t count(std::string_view column, std::string_view value) const;
    std::size_t count(std::string_view condition, std::span<const std::string_view> values) const;
    std::vector<std::string> select(const Selection& selection, std::span<const std::string_view> values) const;
    // The place, from 1, of the first row that meets `which` among those that meet `among`, sorted by `key` from the
    // highest and equals from the newest. Nothing when no row meets both. `among` is used twice, so the conditions
    // number their question marks, as in "owner = ?1".
    std::optional<std::size_t> place(std::string_view key, std::string_view among, std::string_view which,
                                     std::span<const std::string_view> values) const;

protected:
    // Sets the columns of each row from what `valuesOf` finds in its record. A record that can't be read keeps them
    // empty, and so no listing finds it, as before.
    void fill(const std::function<std::optional<std::vector<std::string>>(std::string_view json)>& valuesOf);

private:
    std::string definition() const;

    Database& database_;
    std::string name_;
    std::vector<Shape> columns_;
    std::vector<std::string> indexes_;
};

template <class Kind>
class Table : private Rows {
public:
    using KeysOf = Keys (*)(const Kind&);

    Table(Database& database, std::string name, KeysOf keysOf, std::span<const Column<Kind>> columns = {},
          std::vector<std::string> indexes = {})
        : Rows(database, std::move(name), shapes(columns), std::move(indexes)), keysOf_(keysOf), columns_(columns) {}

    using Rows::has, Rows::name, Rows::place, Rows::remove;

    // Fills the columns of a table that was made without them from its records.
    void create() {
        if (!Rows::create()) return;
        fill([&](std::string_view json) {
            const auto record = Wire::parseRecord<Kind>(json);
            return record ? std::optional(valuesOf(*record)) : std::nullopt;
        });
    }

    std::size_t countAbout(std::string_view subject) const { return count("subject", subject); }

    void put(const Kind& record) { Rows::put(keysOf_(record), Wire::toJson(record), valuesOf(record)); }
    // False, and nothing changes, when a record with its id is there.
    bool add(const Kind& record) {
        if (has(keysOf_(record).id)) return false;
        put(record);
        return true;
    }
    // False when there is no such record.
    template <class Edit>
    bool change(std::string_view id, Edit edit) {
        auto record = find(id);
        if (!record) return false;
        edit(*record);
        put(*record);
        return true;
    }
    void removeRecord(const Kind& record) { remove(keysOf_(record).id); }
    Keys keysOf(const Kind& record) const { return keysOf_(record); }

    std::optional<Kind> find(std::string_view id) const {
        const auto rows = where("id", id);
        return rows.empty() ? std::nullopt : Wire::parseRecord<Kind>(rows.front());
    }
    std::vector<Kind> all() const { return parse(Rows::all()); }
    std::vector<Kind> of(std::string_view owner) const { return parse(where("owner", owner)); }
    std::vector<Kind> about(std::string_view subject) const { return parse(where("subject", subject)); }
    std::size_t countOf(std::string_view owner) const { return count("owner", owner); }
    std::size_t countWhere(std::string_view condition, std::initializer_list<std::string_view> values = {}) const {
        return count(condition, std::span(values.begin(), values.size()));
    }
    std::vector<Kind> select(const Selection& selection, std::span<const std::string_view> values) const {
        return parse(Rows::select(selection, values));
    }
    std::vector<Kind> select(const Selection& selection, std::initializer_list<std::string_view> values = {}) const {
        return select(selection, std::span(values.begin(), values.size()));
    }

private:
    std::vector<std::string> valuesOf(const Kind& record) const {
        std::vector<std::string> values;
        for (const auto& column : columns_) values.push_back(column.value(record));
        return values;
    }

    static std::vector<Shape> shapes(std::span<const Column<Kind>> columns) {
        std::vector<Shape> shapes;
        for (const auto& column : columns) shapes.push_back({column.name, column.affinity});
        return shapes;
    }

    static std::vector<Kind> parse(const std::vector<std::string>& rows) {
        std::vector<Kind> records;
        for (const auto& row : rows) {
            if (auto record = Wire::parseRecord<Kind>(row)) records.push_back(std::move(*record));
        }
        return records;
    }

    KeysOf keysOf_;
    std::span<const Column<Kind>> columns_;
};

}  // namespace Server
