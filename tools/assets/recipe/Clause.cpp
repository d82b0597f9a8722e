/*
 * Cuts recipe text into lines, lines into clauses and clauses into tokens, and then answers
 * questions about a clause's arguments and options. parseRecipes sends a line through parseLine,
 * which calls takeToken until the line or its comment is reached. The readers mark the tokens they
 * use, even on a const clause, so checkAllRead makes sense only after the last of them has run.
 * Errors leave as a Mistake that carries the clause's origin.
 */
#include "assets/recipe/Clause.h"

#include <fmt/format.h>

#include "assets/Mistake.h"

namespace assets {
namespace {

bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r';
}

// A "#" that a blank follows; without the blank it starts a colour.
bool startsComment(std::string_view rest) {
    // Reads rest[0], so the caller must rule out an empty view first.
    return rest[0] == '#' && (rest.size() == 1 || isBlank(rest[1]));
}

// Takes one token off the front of `rest`. Quotes are dropped and may open in mid-word: size="a b"
// gives the key "size" and the value "a b".
Token takeToken(std::string_view& rest, const std::string& origin) {
    Token token;
    bool isQuoted = false;
    for (; !rest.empty() && (isQuoted || !(isBlank(rest[0]) || rest[0] == '|')); rest.remove_prefix(1)) {
        // The first unquoted "=" turns what was gathered into the key; later ones belong to the
        // value, so a=b=c is "a" with "b=c".
        if (rest[0] == '"')
            isQuoted = !isQuoted;
        else if (rest[0] == '=' && !isQuoted && token.key.empty())
            token.key.swap(token.value);
        else
            token.value += rest[0];
    }
    if (isQuoted) throw Mistake(origin, "a quote is not closed");
    return token;
}

Entry parseLine(std::string_view rest, const std::string& origin) {
    Entry clauses;
    bool startsClause = true;
    while (!rest.empty() && !startsComment(rest)) {
        if (isBlank(rest[0]) || rest[0] == '|') {
            // Remembers a bar across the blanks behind it. Repeated or trailing bars therefore
            // make no empty clause.
            startsClause |= rest[0] == '|';
            rest.remove_prefix(1);
            continue;
        }
        Token token = takeToken(rest, origin);
        if (!startsClause)
            clauses.back().tokens.push_back(std::move(token));
        else if (token.key.empty())
            clauses.push_back({origin, token.value});
        else
            throw Mistake(origin, fmt::format("a word must stand before {}=", token.key));
        startsClause = false;
    }
    return clauses;
}

}  // namespace

std::vector<std::string> Clause::arguments(size_t first) const {
    std::vector<std::string> values;
    size_t index = 0;
    for (const Token& token : tokens) {
        // Options are ruled out before index++ runs, so they do not count: from 1 on, "a k=v b"
        // gives just "b".
        if (!token.key.empty() || index++ < first) continue;
        token.isRead = true;
        values.push_back(token.value);
    }
    return values;
}

std::string Clause::argument(size_t index, std::string_view meaning) const {
    for (const Token& token : tokens) {
        if (!token.key.empty() || index-- > 0) continue;
        token.isRead = true;
        return token.value;
    }
    fail(fmt::format("the {} is missing", meaning));
}

std::optional<std::string> Clause::option(std::string_view key) const {
    std::optional<std::string> last;
    for (const Token& token : tokens) {
        if (token.key != key) continue;
        token.isRead = true;
        // The last value that is not empty wins: "k=1 k=" gives "1", and "k=" alone counts as not
        // given.
        if (!token.value.empty()) last = token.value;
    }
    return last;
}

std::string Clause::option(std::string_view key, std::string_view fallback) const {
    return option(key).value_or(std::string(fallback));
}

void Clause::checkAllRead() const {
    for (const Token& token : tokens)
        if (!token.isRead) fail(fmt::format("\"{}\" means nothing here", token.key.empty() ? token.value : token.key));
}

void Clause::fail(const std::string& what) const {
    throw Mistake(origin, fmt::format("{} {}: {}", word, tokens.empty() ? "" : tokens[0].value, what));
}

std::vector<Entry> parseRecipes(std::string_view text, const std::string& fileName) {
    std::vector<Entry> entries;
    int number = 0;
    for (const std::string& line : split(text, "\n")) {
        // Counts blank and comment lines too, which keeps the numbers true to the file.
        const Entry clauses = parseLine(line, fmt::format("{}:{}", fileName, ++number));
        if (clauses.empty()) continue;
        // The first entry of a template's body needs no line of its own at the margin.
        const bool followsDefine = !entries.empty() && entries.back()[0].word == "define";
        // line[0] exists here, as an empty line has no clauses and was skipped.
        if (!isBlank(line[0]) || entries.empty() || followsDefine) entries.emplace_back();
        entries.back().insert(entries.back().end(), clauses.begin(), clauses.end());
    }
    return entries;
}

// Gives one part more than there are separators, so never an empty list: "" is one empty part. The
// separator must not be empty, or the loop would not advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
}

}  // namespace assets
