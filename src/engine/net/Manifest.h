// The list of an update's files, in the form that docs/formats.md gives.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct Manifest {
    struct Asset {
        std::string sha256;
        std::int64_t size = 0;

        bool operator==(const Asset&) const = default;
    };

    std::string version;
    std::string packageUrl;
    std::string remoteVersionUrl;
    std::string remoteManifestUrl;
    std::map<std::string, Asset> assets;

    // Nothing for a damaged manifest, and for one with a path that would leave the storage folder.
    static std::optional<Manifest> parse(std::string_view json);

    // Runs of digits compare as numbers, so "1.10" is newer than "1.9".
    bool isNewerThan(const Manifest& other) const;
};
