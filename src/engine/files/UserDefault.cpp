/*
 * Keeps settings as text in a map that is loaded from an XML file on first use and written back
 * only by `flush`. The typed getters and setters all go through `getString` and `setString`, so a
 * key can be written as one type and read as another. Each access goes through `values`, which
 * first checks that the loaded path is still the current one.
 */
#include "engine/files/UserDefault.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace UserDefault {
namespace {

using Values = std::map<std::string, std::string>;

std::string filePath() {
    return Files::writablePath() + "settings.xml";
}

Values load(const std::string& path) {
    if (!Files::exists(path)) return {};
    pugi::xml_document document;
    if (const auto parsed = document.load_file(path.c_str()); !parsed) {
        Log::error("the settings in {} are damaged ({}); using the defaults", path, parsed.description());
        return {};
    }
    Values values;
    // The last of several entries with the same key wins.
    for (const auto& entry : document.child("settings").children("entry"))
        values[entry.attribute("key").value()] = entry.attribute("value").value();
    return values;
}

Values& values() {
    struct Store {
        std::string path;
        Values values;
    };
    static auto* store = new Store;
    // The stored path starts empty and the file's never is, so the first call loads. After a
    // change of folder the map is replaced, and whatever was not flushed to the old file is gone.
    if (auto path = filePath(); path != store->path) *store = {path, load(path)};
    return store->values;
}

template <class Number>
Number getNumber(const std::string& key, Number fallback) {
    const auto text = getString(key, "");
    // from_chars writes to `fallback` only on success: a missing key, a word or a number out of
    // range leaves it as it was. An int read from 2.5 gives 2.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

bool getBool(const std::string& key, bool fallback) {
    return getInt(key, fallback) != 0;
}

int getInt(const std::string& key, int fallback) {
    return getNumber(key, fallback);
}

float getFloat(const std::string& key, float fallback) {
    return getNumber(key, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    const auto found = values().find(key);
    return found == values().end() ? fallback : found->second;
}

void setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void setInt(const std::string& key, int value) {
    setString(key, fmt::to_string(value));
}

void setFloat(const std::string& key, float value) {
    setString(key, fmt::to_string(value));
}

void setString(const std::string& key, const std::string& value) {
    values()[key] = value;
}

void flush() {
    pugi::xml_document document;
    auto root = document.append_child("settings");
    for (const auto& [key, value] : values()) {
        auto entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    // A failure is logged, and the values still hold for this run.
    static_cast<void>(Files::write(filePath(), text.str()));
}

}  // namespace UserDefault
