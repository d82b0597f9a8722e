/*
 * Serves texts by number from XML tables that are parsed on first use and then kept. Every lookup
 * checks the file's path, time and size, so a replaced file is parsed anew at the next one, while
 * texts from the earlier edition remain valid.
 */
#include "model/TextTables.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace Global {
namespace {

using Table = std::map<int, std::string>;
// Path, time and size: an update changes at least one of them.
using Edition = std::tuple<std::string, std::filesystem::file_time_type, std::int64_t>;

Table loadTable(const std::string& path) {
    Table table;
    if (path.empty()) return table;
    const auto list = PropertyList::load(path);
    for (const auto& entry : list.children()) {
        // emplace keeps the first of two entries with the same id.
        if (!entry["id"].isEmpty()) table.emplace(entry["id"].asInt(), entry["content"].asString());
    }
    return table;
}

// Earlier editions are kept, because callers may still refer to their texts.
const Table& currentTable(std::string_view file) {
    static std::mutex mutex;
    static std::map<Edition, Table> tables;
    const auto path = Files::fullPath(file);
    std::error_code ignored;
    const Edition edition{path, std::filesystem::last_write_time(path, ignored), Files::size(path)};
    std::scoped_lock lock(mutex);
    const auto [place, isNew] = tables.try_emplace(edition);
    // Loaded under the lock, so no other thread can find the table while it is still empty.
    if (isNew) place->second = loadTable(path);
    // Map entries do not move when others are added, so the reference stays good after the lock is
    // released.
    return place->second;
}

}  // namespace

const std::string& readXml(int id, std::string_view file) {
    static const std::string kMissing;
    const auto& table = currentTable(file);
    if (const auto found = table.find(id); found != table.end()) return found->second;
    Log::missingAsset("text", fmt::format("{} #{}", file, id));
    return kMissing;
}

const std::string& readHelpXml(int id) {
    return readXml(id, "help.xml");
}

}  // namespace Global
