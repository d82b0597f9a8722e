// An entry of the sources as a record: each option sets the field of its name.
#pragma once

#include "assets/recipe/Numbers.h"
#include "protocol/wire/Json.h"
#include "world/World.h"

namespace world {

// The option's value from any clause of the entry. <item:NAME>, <background:NAME> and <story:NAME> become ids.
std::optional<std::string> fieldText(const World& world, const Entry& entry, const char* name);
// What the sources' word for a kind, such as "diamonds", stands for.
int kindNumber(const std::string& word, const Clause& user);

inline int wholeNumber(const std::string& text, const Clause& user) {
    return static_cast<int>(Numbers(user).evaluate(text));
}

template <class Kind>
Kind readRecord(const World& world, const Entry& entry, Kind record = {}) {
    forEachField(record, [&]<class Value>(const char* name, Value& value) {
        const auto text = fieldText(world, entry, name);
        if (!text) return;
        if constexpr (std::is_same_v<Value, std::string>)
            value = *text;
        else if constexpr (std::is_enum_v<Value>)
            value = static_cast<Value>(kindNumber(*text, entry[0]));
        else if constexpr (std::is_arithmetic_v<Value>)
            value = wholeNumber(*text, entry[0]);
        else
            for (const auto& number : split(*text, ",")) value.push_back(wholeNumber(number, entry[0]));
    });
    return record;
}

// The server imports a file of this name into the table of that name.
template <class Kind>
void addTable(const std::string& name, const std::vector<Kind>& records, Builder& builder) {
    builder.addFile(name, name + ".json", Wire::toJson(records));
}

// The clauses of an entry that begin with `word`.
std::vector<Clause> clausesOf(const Entry& entry, std::string_view word);

// Fails on an option that no field took, and on a clause that is neither "with" nor one of `words`.
void checkAllRead(const Entry& entry, std::initializer_list<std::string_view> words = {});

}  // namespace world
