/*
 * Parses the line-based sources into text tables and a word list. Both readers go through
 * readLines, which ties each kept line to its path and number, so that a mistake found later can
 * still name its place. The first mistake throws, so a caller gets complete, checked data or
 * nothing. Numbers have to be unique within one table, names across all of them.
 */
#include "Sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Counted in bytes as they stand in the source, not in letters: 21 characters of three bytes each
// fill it.
constexpr std::size_t kMaxWordBytes = 63;

struct Line {
    std::string place;
    std::string text;

    [[noreturn]] void fail(std::string_view why) const { throw std::runtime_error(fmt::format("{}: {}", place, why)); }
};

// Without the empty lines and the comments.
std::vector<Line> readLines(const fs::path& path) {
    std::vector<Line> lines;
    std::istringstream stream(readFile(path));
    std::string text;
    // The number also counts the lines that are skipped, so it matches what an editor shows.
    for (int number = 1; std::getline(stream, text); ++number) {
        // On a blank line the search returns npos, and npos + 1 is 0, so the whole line is erased.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        if (!text.empty() && text.front() != '#') lines.push_back({fmt::format("{}:{}", path.string(), number), text});
    }
    return lines;
}

// Quotes let a wording begin or end with blanks, or be empty. They go only as a pair, and the size
// check keeps a lone quote from counting as both ends.
std::string unquote(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

// Needs a name that is not empty, because it looks at the front letter.
bool isLowerCamel(const std::string& name) {
    return std::islower(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); });
}

TextEntry parseEntry(const Line& line) {
    TextEntry entry;
    std::istringstream stream(line.text);
    // For 7 greeting "Hi" this gives 7, greeting and the quoted rest of the line. A line that ends
    // after the name fails, so an empty wording is written as "".
    if (!std::getline(stream >> entry.number >> entry.name >> std::ws, entry.wording))
        line.fail("expected a number, a name and the wording");
    if (!isLowerCamel(entry.name)) line.fail(fmt::format("the name {} is not lowerCamel", entry.name));
    entry.wording = unquote(entry.wording);
    return entry;
}

}  // namespace

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    // An empty file gives an empty string: the insertion then sets only the temporary stream's
    // fail bit, which nobody reads.
    return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<TextTable> readTables(const fs::path& folder) {
    std::vector<TextTable> tables;
    // Kept across all files, because toHeader puts every name into one namespace.
    std::map<std::string, std::string> placeOfName;
    // A directory is listed in no particular order; the set sorts the paths and so keeps the
    // output stable.
    for (const auto& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (path.extension() != ".txt") continue;
        auto& table = tables.emplace_back(TextTable{path.stem().string() + ".xml"});
        std::set<int> numbers;
        for (const auto& line : readLines(path)) {
            const auto& entry = table.entries.emplace_back(parseEntry(line));
            if (!numbers.insert(entry.number).second) line.fail(fmt::format("the number {} is taken", entry.number));
            if (const auto [first, isNew] = placeOfName.emplace(entry.name, line.place); !isNew)
                line.fail(fmt::format("the name {} is taken by {}", entry.name, first->second));
        }
        std::ranges::sort(table.entries, {}, &TextEntry::number);
    }
    return tables;
}

std::vector<std::string> readWords(const fs::path& path) {
    std::vector<std::string> words;
    for (const auto& line : readLines(path)) {
        const auto& word = words.emplace_back(unquote(line.text));
        // toWordList ends each word with a comma, so one inside a word would split it.
        if (word.empty() || word.size() > kMaxWordBytes || word.find(',') != word.npos)
            line.fail(fmt::format("a word has 1 to {} bytes and no comma", kMaxWordBytes));
    }
    return words;
}
