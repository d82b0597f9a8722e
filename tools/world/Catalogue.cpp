/*
 * Loads the names of items and backgrounds from a SQLite file into two maps while constructing.
 * Lookups then use only the maps, as the connection is closed by the end of the constructor.
 */
#include "world/Catalogue.h"

#include <sqlite3.h>

#include <memory>

#include "assets/Mistake.h"

namespace world {

Catalogue::Catalogue(const Path& database) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // SQLite wants a handle closed even when opening it failed.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(handle, sqlite3_close);
    const auto addRow = [](void* ids, int, char** values, char**) {
        // emplace keeps the first id of a name, so with the rows ordered by itemId the lowest
        // wins. Rows with a NULL are skipped.
        if (values[0] && values[1]) static_cast<Ids*>(ids)->emplace(values[0], std::atoi(values[1]));
        return SQLITE_OK;
    };
    if (sqlite3_exec(handle, "SELECT itemText, itemId FROM t_item ORDER BY itemId", addRow, &items_, nullptr) ||
        sqlite3_exec(handle, "SELECT bgText1, storyBgId FROM t_storybg", addRow, &backgrounds_, nullptr))
        throw Mistake(database, sqlite3_errmsg(handle));
}

int Catalogue::find(const Ids& ids, const std::string& name, const Clause& user) {
    const auto found = ids.find(name);
    if (found == ids.end()) user.fail("the catalogue has no \"" + name + "\"");
    return found->second;
}

}  // namespace world
