// Records that never leave the device.
#pragma once

#include <cstdint>
#include <string>

#include <vector>
#include "model/Fields.h"

class Texture;

namespace Record {

// A head picture, ready to show.
struct Head {
    std::string uid;
    Texture* texture = nullptr;  // Owned by the texture cache.

    bool operator==(const Head&) const = default;
};

// A media file found on the device.
struct FileInfo {
    std::string name;
    std::string path;
    int seconds = 0;
    std::int64_t size = 0;

    bool operator==(const FileInfo&) const = default;
    // Sorts by name, descending.
    bool operator<(const FileInfo& other) const { return name > other.name; }
};

// An entry of the schema-change file.
struct SqliteInfo {
    std::string tableName;
    std::string columnName;
    std::string sqlContent;
    std::string type;

    bool operator==(const SqliteInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("tableName", self.tableName, kWhole);
        field("columnName", self.columnName, kWhole);
        field("sqlContent", self.sqlContent, kWhole);
        field("type", self.type, kWhole);
    }
};

// A character and its readings.
struct PinyinInfo {
    std::string text;
    std::vector<std::string> readings;

    bool operator==(const PinyinInfo&) const = default;
};

}  // namespace Record
