/*
 * Reads a manifest from JSON and orders manifests by version. One bad asset rejects the whole
 * document, so a caller never gets a partial list.
 */
#include "engine/net/Manifest.h"

#include <rapidjson/document.h>

#include <cstring>

#include "engine/files/Files.h"

namespace {

constexpr std::size_t kDigestDigits = 64;

// A missing key and a value of another type both come back as an empty string.
std::string text(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

}  // namespace

std::optional<Manifest> Manifest::parse(std::string_view json) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(json).c_str());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;

    Manifest manifest{text(document, "version"), text(document, "packageUrl"), text(document, "remoteVersionUrl"),
                      text(document, "remoteManifestUrl")};
    if (manifest.version.empty()) return std::nullopt;
    // A manifest without assets is valid and keeps an empty map.
    if (!document.HasMember("assets")) return manifest;
    if (!document["assets"].IsObject()) return std::nullopt;

    for (const auto& [name, entry] : document["assets"].GetObject()) {
        const std::string path = name.GetString();
        if (path.empty() || !Files::isConfined(path) || !entry.IsObject()) return std::nullopt;
        Asset asset{text(entry, "sha256")};
        if (asset.sha256.size() != kDigestDigits) return std::nullopt;
        // The size is optional: one that is absent, negative or above 4294967295 stays 0.
        if (entry.HasMember("size") && entry["size"].IsUint()) asset.size = entry["size"].GetUint();
        manifest.assets[path] = asset;
    }
    return manifest;
}

bool Manifest::isNewerThan(const Manifest& other) const {
    return strverscmp(version.c_str(), other.version.c_str()) > 0;
}
