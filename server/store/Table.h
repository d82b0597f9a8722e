// The records of one kind, kept in their wire form and in the order of their arrival.
#pragma once

#include <fmt/format.h>

#include <optional>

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

// The untyped half of a Table.
class Rows {
public:
    Rows(Database& database, std::string name) : database_(database), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void create();
    // A row that is there keeps its place in the order.
    void put(const Keys& keys, std::string_view json);
    void remove(std::string_view id);
    bool has(std::string_view id) const { return !where("id", id).empty(); }
    std::vector<std::string> all() const;
    std::vector<std::string> where(std::string_view column, std::string_view value) const;
    std::size_t count(std::string_view column, std::string_view value) const;
    // The rows that meet an SQL condition of the server's own, with `values` in the place of its question marks.
    std::vector<std::string> select(std::string_view condition, std::initializer_list<std::string_view> values,
                                    std::size_t most) const;

private:
    Database& database_;
    std::string name_;
};

template <class Kind>
class Table : private Rows {
public:
    using KeysOf = Keys (*)(const Kind&);

    Table(Database& database, std::string name, KeysOf keysOf) : Rows(database, std::move(name)), keysOf_(keysOf) {}

    using Rows::create, Rows::has, Rows::name, Rows::remove;

    std::size_t countAbout(std::string_view subject) const { return count("subject", subject); }

    void put(const Kind& record) { Rows::put(keysOf_(record), Wire::toJson(record)); }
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
    // Oldest first, as many as `most`.
    std::vector<Kind> select(std::string_view condition, std::initializer_list<std::string_view> values,
                             std::size_t most) const {
        return parse(Rows::select(condition, values, most));
    }

private:
    static std::vector<Kind> parse(const std::vector<std::string>& rows) {
        std::vector<Kind> records;
        for (const auto& row : rows) {
            if (auto record = Wire::parseRecord<Kind>(row)) records.push_back(std::move(*record));
        }
        return records;
    }

    KeysOf keysOf_;
};

}  // namespace Server
