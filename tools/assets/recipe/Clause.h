// The syntax of recipes: an entry is a list of clauses, and a clause is a word with arguments and options.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct Token {
    std::string key;  // empty for an argument
    std::string value;
    mutable bool isRead = false;
};

struct Clause {
    std::string origin;  // "file:line", and the way there through templates
    std::string word;
    std::vector<Token> tokens;

    std::vector<std::string> arguments(size_t first = 0) const;
    // `meaning` is what the message calls the argument when it is missing.
    std::string argument(size_t index, std::string_view meaning) const;
    std::optional<std::string> option(std::string_view key) const;
    std::string option(std::string_view key, std::string_view fallback) const;

    // Fails on a token that nobody has asked for, which is how misspelt options are found.
    void checkAllRead() const;
    [[noreturn]] void fail(const std::string& what) const;
};

using Entry = std::vector<Clause>;

// An entry starts at the margin; "|" and each indented line start its next clause.
std::vector<Entry> parseRecipes(std::string_view text, const std::string& fileName);

std::vector<std::string> split(std::string_view text, std::string_view separator);
void replaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace assets
