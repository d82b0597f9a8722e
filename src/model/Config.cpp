/*
 * Looks a value up in three places in turn, under one mutex that guards both the overrides and the
 * parsed file. The file's entries are kept for as long as the package folder stays the same.
 */
#include "model/Config.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/files/Files.h"
#include "model/Strings.h"

namespace Config {
namespace {

struct Source {
    const char* name;
    const char* variable;
};

// Every Key needs an entry, since get looks it up with at, which throws for one that is absent.
const std::map<Key, Source> kSources = {
    {Key::ServerAddress, {"serverAddress", "STORY_SERVER_ADDRESS"}},
    {Key::UpdateHost, {"updateHost", "STORY_UPDATE_HOST"}},
    {Key::DatabaseKey, {"databaseKey", "STORY_DATABASE_KEY"}},
    {Key::UserRecordKey, {"userRecordKey", "STORY_USER_RECORD_KEY"}},
    {Key::ScrambleKey, {"scrambleKey", "STORY_SCRAMBLE_KEY"}},
};

// The local server reads its key from its own threads.
std::mutex mutex;
std::map<Key, std::string> overrides;
std::string loadedPath;
std::map<std::string, std::string> loaded;

// The caller must hold the mutex, and copy the result before letting go of it.
const std::string& fromFile(const std::string& name) {
    const auto path = Files::packageFolder() + "config.ini";
    // A file that gave no entries is read again on the next call.
    if (path != loadedPath || loaded.empty()) {
        loadedPath = path;
        loaded.clear();
        for (const auto& line : Global::strSeparateToVector(Files::read(path), "\n")) {
            // Only the first equals sign separates, so a value may contain more of them.
            const auto equals = line.find('=');
            if (line.starts_with('#') || equals == std::string::npos) continue;
            loaded[Global::simplified(line.substr(0, equals))] = Global::simplified(line.substr(equals + 1));
        }
    }
    static const std::string kNone;
    const auto found = loaded.find(name);
    return found == loaded.end() ? kNone : found->second;
}

}  // namespace

std::string get(Key key) {
    const std::lock_guard lock(mutex);
    if (const auto found = overrides.find(key); found != overrides.end()) return found->second;
    const auto& source = kSources.at(key);
    // A variable that is set but empty still wins over the file.
    if (const char* value = std::getenv(source.variable)) return value;
    return fromFile(source.name);
}

void set(Key key, const std::string& value) {
    const std::lock_guard lock(mutex);
    overrides[key] = value;
}

void reset() {
    const std::lock_guard lock(mutex);
    overrides.clear();
}

}  // namespace Config
