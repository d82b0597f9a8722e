/*
 * Keeps the frames of all added sheets in one map by frame name, so names are shared between
 * sheets and a later sheet replaces a frame of the same name. Each entry notes its sheet's file as
 * addSheet was given it, and removeSheet must get the same spelling to find it.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <filesystem>
#include <map>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/TextureCache.h"

namespace {

struct Entry {
    std::string sheet;
    SpriteFrame frame;
};

std::map<std::string, Entry, std::less<>>& entries() {
    static auto* instance = new std::map<std::string, Entry, std::less<>>;
    return *instance;
}

// The box needs a positive size and both corners within the texture: x = 40 with a width of 32
// ends at 72, too far for a texture 64 wide. The texture must not be null.
bool isSound(const SpriteFrame& frame) {
    const Rect& box = frame.pixelBox;
    const Rect whole = frame.texture->getBox();
    return frame.density > 0 && box.size.width > 0 && box.size.height > 0 && whole.contains(box.origin) &&
           whole.contains({box.maxX(), box.maxY()});
}

}  // namespace

bool SpriteFrameCache::addSheet(std::string_view file, Texture* texture) {
    const auto sheet = PropertyList::load(file);
    if (sheet.isEmpty()) return false;
    if (!texture) texture = TextureCache::load(std::filesystem::path(file).replace_extension(".png").string());
    if (!texture) return false;

    bool isWhole = sheet["frames"].type() == PropertyList::Type::Dictionary;
    for (const PropertyList& row : sheet["frames"].children()) {
        const Rect box{{row["x"].asInt(), row["y"].asInt()}, {row["width"].asInt(), row["height"].asInt()}};
        const SpriteFrame frame{row.key(), texture, box, row["density"].asFloat(1), row["words"].asBool()};
        // An unsound row is skipped, but the sound ones stay registered even though addSheet then
        // returns false.
        if (isSound(frame))
            entries()[row.key()] = {std::string(file), frame};
        else
            isWhole = false;
    }
    if (!isWhole) Log::error("the sprite sheet {} is damaged", file);
    return isWhole;
}

void SpriteFrameCache::removeSheet(std::string_view file) {
    std::erase_if(entries(), [&](const auto& entry) { return entry.second.sheet == file; });
}

void SpriteFrameCache::clear() {
    entries().clear();
}

bool SpriteFrameCache::contains(std::string_view name) {
    return entries().contains(name);
}

SpriteFrame SpriteFrameCache::get(std::string_view name) {
    if (const auto found = entries().find(name); found != entries().end()) return found->second.frame;
    Log::missingAsset("frame", name);
    return {std::string(name)};
}
