#include "engine/graphics/TextureCache.h"

#include <fmt/format.h>

#include <algorithm>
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

// The copy that the package may hold beside a picture, made as `loadShrunk` would make it: "NAME.1ofDIVISOR.png".
std::string reducedCopyOf(const std::string& path, int divisor) {
    const std::filesystem::path whole(path);
    return (whole.parent_path() / fmt::format("{}.1of{}.png", whole.stem().string(), divisor)).string();
}

// `divisor` shrinks the pixels, but not the size that the texture counts in.
Texture* loadShrunk(std::string_view file, int divisor) {
    const std::string path = Files::fullPath(file);
    if (path.empty()) {
        Log::missingAsset("picture", file);
        return nullptr;
    }
    Entry& entry = entries()[divisor == 1 ? path : fmt::format("{}|1/{}", path, divisor)];
    if (const FileVersion version = versionOf(path); version != entry.version) {
        entry = {version, nullptr};
        if (const auto size = Image::measure(path)) {
            const int width = std::max(static_cast<int>(size->width) / divisor, 1);
            const int height = std::max(static_cast<int>(size->height) / divisor, 1);
            // A copy of that size beside the picture spares decoding the whole.
            std::string copy = divisor == 1 ? std::string() : reducedCopyOf(path, divisor);
            if (!copy.empty() && Image::measure(copy) != Size(width, height)) copy.clear();
            const auto source = [path, copy, width, height, divisor] {
                if (!copy.empty()) return Image::load(copy);
                Image image = Image::load(path);
                // Returned as it is, not copied: a large picture's first frame waits for this.
                if (divisor == 1 || image.isEmpty()) return image;
                return image.resized(width, height);
            };
            entry.texture = Texture::create(*size, source, std::string(file), 1.0f / static_cast<float>(divisor));
        } else {
            Log::error("the picture {} is damaged", file);
        }
    }
    return entry.texture;
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    return loadShrunk(file, 1);
}

Texture* TextureCache::loadReduced(std::string_view file, int divisor) {
    return loadShrunk(file, std::max(divisor, 1));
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
