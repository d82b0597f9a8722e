// The catalogue database, from the entries "background", "item" and "crowdfunded". See docs/catalogue.md.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "assets/Art.h"
#include "assets/steps/Database.h"
#include "assets/steps/Steps.h"
#include "model/Enums.h"

namespace assets {
namespace {

using BackgroundIds = std::map<std::string, int>;
using Rows = std::map<int, std::string>;  // the values of each row by its id, which is the order of the choosers

// The words a recipe may use for an item's kind. itemRows writes the enum's number into the
// database, so renumbering ItemKind changes the stored data.
const std::map<std::string, ItemKind> kKinds{
    {"still", ItemKind::Still}, {"skeleton", ItemKind::Skeleton}, {"random", ItemKind::RandomSkeleton},
    {"sun", ItemKind::Sun},     {"rain", ItemKind::Rain},         {"snow", ItemKind::Snow},
};
const std::map<std::string, int> kFacingSigns{{"left", -1}, {"right", 1}};
const std::map<std::string, int> kFlags{{"0", 0}, {"1", 1}};

template <typename Value>
Value lookUp(const std::map<std::string, Value>& table, const std::string& word, const Clause& place) {
    // A failure lists the accepted words in the map's alphabetical order: "fog" as a kind "is none
    // of rain random skeleton snow still sun".
    if (const auto found = table.find(word); found != table.end()) return found->second;
    std::string known;
    for (const auto& [name, value] : table) known += " " + name;
    place.fail(fmt::format("\"{}\" is none of{}", word, known));
}

int flag(const Clause& row, std::string_view key) {
    // A flag left out counts as 0, and anything but "0" or "1" fails.
    return lookUp(kFlags, row.option(key, "0"), row);
}

int idOf(const std::string& text, const Clause& place) {
    int id = 0;
    const char* end = text.data() + text.size();
    // The first test refuses trailing characters, as in "12x". Empty text and numbers too large
    // for an int leave `id` at 0, so the second test catches them along with negative ones.
    if (std::from_chars(text.data(), end, id).ptr != end || id < 1) place.fail("\"" + text + "\" is no id");
    return id;
}

std::string literal(std::string text) {
    // SQL writes a quote inside a string as two: Cat's becomes 'Cat''s'.
    replaceAll(text, "'", "''");
    return "'" + text + "'";
}

std::string idList(const std::vector<int>& ids) {
    // The ids 3 and 7 become the single text value '3/7', and an empty list becomes ''.
    return literal(fmt::to_string(fmt::join(ids, "/")));
}

void addRow(Rows& rows, const Entry& entry, int id, const std::string& values) {
    if (entry.size() > 1) entry[1].fail("a row has no layers");
    // By now the caller has read its arguments and options to build `values`, so whatever is still
    // unread is not known to that kind of row.
    entry[0].checkAllRead();
    // `values` leaves out the id, which is put in front here as the first column. emplace keeps
    // the earlier row when the id is already there, and that is reported.
    if (!rows.emplace(id, fmt::format("{}, {}", id, values)).second) entry[0].fail("the id is taken");
}

std::string inserts(std::string_view table, const Rows& rows) {
    std::string statements;
    // No columns are named, so the values must match the table's columns in the schema in number
    // and order. The map yields the rows by ascending id.
    for (const auto& [id, values] : rows) statements += fmt::format("INSERT INTO {} VALUES ({});\n", table, values);
    return statements;
}

Rows backgroundRows(const Art& art, BackgroundIds& ids) {
    Rows rows;
    for (const Entry& entry : art.entries("background")) {
        const Clause& row = entry[0];
        const int id = idOf(row.argument(0, "id"), row);
        // Besides refusing a second use of a key, this fills the table by which items and
        // crowdfunded projects find their backgrounds.
        if (!ids.emplace(row.argument(1, "key"), id).second) row.fail("the key is taken");
        // The chooser shows the second column above the first.
        addRow(rows, entry, id,
               fmt::format("{}, {}, {}, 0, {}", literal(row.argument(3, "title's second line")),
                           literal(row.argument(2, "title")), flag(row, "clouds"), flag(row, "charged")));
    }
    return rows;
}

std::vector<int> backgroundsOf(const Clause& row, const BackgroundIds& backgrounds) {
    std::vector<int> ids;
    const std::string keys = row.argument(2, "list of backgrounds");
    if (keys == "all")
        for (const auto& [key, id] : backgrounds) ids.push_back(id);
    else
        for (const std::string& key : split(keys, ",")) ids.push_back(lookUp(backgrounds, key, row));
    // The map is ordered by key, not by id, so "all" needs the sorting as much as a list written
    // by hand. Keys standing for 7 and 3 end up as 3 and 7.
    std::ranges::sort(ids);
    return ids;
}

Rows itemRows(const Art& art, const BackgroundIds& backgrounds) {
    Rows rows;
    for (const Entry& entry : art.entries("item")) {
        const Clause& row = entry[0];
        std::vector<int> parts;
        // An item without parts gets an empty list. Each part must at least be a well-formed id.
        if (const auto list = row.option("parts"))
            for (const std::string& part : split(*list, ",")) parts.push_back(idOf(part, row));
        addRow(
            rows, entry, idOf(row.argument(0, "id"), row),
            fmt::format("{}, {}, {}, {}, 0, {}, {}, {}, {}", literal(row.argument(1, "name")),
                        static_cast<int>(lookUp(kKinds, row.argument(3, "kind"), row)),
                        idList(backgroundsOf(row, backgrounds)), idList(parts), flag(row, "depth"), flag(row, "roams"),
                        lookUp(kFacingSigns, row.option("faces", "left"), row), flag(row, "charged")));
    }
    return rows;
}

std::string crowdfundingInserts(const Art& art, const BackgroundIds& backgrounds) {
    std::string statements;
    for (const Entry& entry : art.entries("crowdfunded")) {
        const Clause& row = entry[0];
        statements += fmt::format("INSERT INTO t_crowdfunding_storybg VALUES ({}, {});\n",
                                  literal(row.argument(0, "project's id")),
                                  lookUp(backgrounds, row.argument(1, "background"), row));
        // These entries do not pass through addRow, so the check for unread options is made here.
        row.checkAllRead();
    }
    return statements;
}

}  // namespace

void addCatalogue(const Sources& sources, Builder& builder) {
    const Path schemaFile = sources.folder / "schema/res.sql";
    BackgroundIds backgrounds;
    // The backgrounds have to come first: backgroundRows fills `backgrounds`, and the two calls
    // below look their keys up in it.
    std::string statements = readFile(schemaFile) + inserts("t_storybg", backgroundRows(sources.art, backgrounds));
    statements += inserts("t_item", itemRows(sources.art, backgrounds));
    statements += crowdfundingInserts(sources.art, backgrounds);
    // The complete SQL text is both the step's input and what it runs, so a change to the schema
    // or to a resulting row makes the database again.
    builder.add({schemaFile, {"res.sqlite"}, statements, [=](const auto& outputs) {
                     writeDatabase(outputs[0], statements, "", schemaFile);
                 }});
}

}  // namespace assets
