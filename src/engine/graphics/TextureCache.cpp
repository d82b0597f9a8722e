#include "engine/graphics/TextureCache.h"

#include <filesystem>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/files/Files.h"

namespace {

struct FileVersion {
    std::filesystem::file_time_type written;
    std::int64_t size = -1;

    bool operator==(const FileVersion&) const = default;
};

struct Entry {
    FileVersion version;
    Strong<Texture> texture;  // Null for a damaged file, which is then logged only once.
};

// By full path.
std::unordered_map<std::string, Entry>& entries() {
    static auto* instance = new std::unordered_map<std::string, Entry>;
    return *instance;
}

FileVersion versionOf(const std::string& path) {
    std::error_code ignored;
    return {std::filesystem::last_write_time(path, ignored), Files::size(path)};
}

// An absolute path names its entry even after the file is gone.
std::string keyOf(std::string_view file) {
    return file.starts_with('/') ? std::string(file) : Files::fullPath(file);
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    const std::string path = Files::fullPath(file);
    if (path.empty()) {
        Log::missingAsset("picture", file);
        return nullptr;
    }
    Entry& entry = entries()[path];
    if (const FileVersion version = versionOf(path); version != entry.version) {
        entry = {version, nullptr};
        if (const auto size = Image::measure(path)) {
            const auto source = [path] { return Image::load(path); };
            entry.texture = Texture::create(*size, source, std::string(file));
        } else {
            Log::error("the picture {} is damaged", file);
        }
    }
    return entry.texture;
}

void TextureCache::loadAsync(std::string_view file, std::function<void(Texture*)> onLoaded) {
    MainThread::post([file = std::string(file), onLoaded = std::move(onLoaded)] { onLoaded(load(file)); });
}

bool TextureCache::contains(std::string_view file) {
    return entries().contains(keyOf(file));
}

void TextureCache::remove(std::string_view file) {
    entries().erase(keyOf(file));
}

void TextureCache::removeUnused() {
    std::erase_if(entries(), [](const auto& entry) {
        return !entry.second.texture || entry.second.texture->getReferenceCount() == 1;
    });
}

void TextureCache::clear() {
    entries().clear();
}
