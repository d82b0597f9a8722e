// What goes into the database and what comes out. Values are always bound, never pasted into the text.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Enums.h"
#include "model/records/Crowdfunding.h"

struct sqlite3_stmt;

// Converts from every type that a record's field may have.
struct SqlValue {
    std::variant<int, double, std::string> content;

    SqlValue(int number) : content(number) {}
    SqlValue(double number) : content(number) {}
    SqlValue(std::string text) : content(std::move(text)) {}
    SqlValue(const std::vector<int>& ids);
    SqlValue(const std::vector<Record::CrowdfundingItemInfo>& items);
    template <class Enum>
    requires std::is_enum_v<Enum> SqlValue(Enum value) : content(toInt(value)) {}
};

// SQL, or a piece of it, with a value for each "?".
struct Statement {
    std::string text;
    std::vector<SqlValue> values;
};

// The row that a statement stands on. NULL reads as 0 or as empty.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    void read(int column, int& number) const;
    void read(int column, double& number) const;
    void read(int column, std::string& text) const;
    void read(int column, std::vector<int>& ids) const;
    void read(int column, std::vector<Record::CrowdfundingItemInfo>& items) const;
    template <class Enum>
    requires std::is_enum_v<Enum>
    void read(int column, Enum& value) const { value = static_cast<Enum>(get<int>(column)); }

    template <class Value>
    Value get(int column) const {
        Value value{};
        read(column, value);
        return value;
    }

private:
    sqlite3_stmt* statement_;
};
