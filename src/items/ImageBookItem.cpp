/*
 * Builds items from art files in a book's own folder instead of the app's sprite frames and
 * skeleton cache. The record is copied first, since its kind and part ids decide which files are
 * looked for. Art is attached only once all of it has loaded, and otherwise the missing-art
 * picture takes its place. Weather without parts is a plain picture here, so the base class's idle
 * behaviour is held back for it.
 */
#include "items/ImageBookItem.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/LocalFileLayout.h"

namespace {

// Both give null for art that is absent or damaged.
Sprite* loadPicture(std::string_view folder, int itemId) {
    // Ids are not padded here: item 7 is item/item7.png, while the app's own art pads it to
    // item07.png.
    const std::string file = LocalFileLayout::bookFile(folder, fmt::format("item/item{}.png", itemId));
    if (file.empty() || !Files::exists(file)) return nullptr;
    auto* picture = Sprite::create(file);
    return picture->hasPicture() ? picture : nullptr;
}

// Both the .json and the .atlas must be there before the skeleton is created. For item 7 the base
// path is item/item7/item7.
SkeletonAnimation* loadSkeleton(std::string_view folder, int itemId) {
    const std::string base = LocalFileLayout::bookFile(folder, fmt::format("item/item{0}/item{0}", itemId));
    if (base.empty() || !Files::exists(base + ".json") || !Files::exists(base + ".atlas")) return nullptr;
    auto* skeleton = SkeletonAnimation::createWithFiles(base);
    return skeleton->hasData() ? skeleton : nullptr;
}

}  // namespace

// Unlike initWithNormal, this takes a record without backgrounds as it is, and leaves the replay
// touch and drag flags false.
ImageBookItem* ImageBookItem::create(const Record::ItemInfo& info, int trimPercent, std::string_view folder) {
    auto* item = new ImageBookItem;
    item->copyRecord(info, trimPercent);
    item->isResExist_ = item->addBookArt(folder);
    if (!item->isResExist_) item->addMissItem();
    item->addEditingParts();
    return item;
}

bool ImageBookItem::addBookArt(std::string_view folder) {
    if (!partIds.empty()) {
        std::vector<SkeletonAnimation*> parts;
        for (const int partId : partIds)
            if (!parts.emplace_back(loadSkeleton(folder, partId))) return false;
        showParts(parts);
    } else if (hasSkeletonKind()) {
        auto* art = loadSkeleton(folder, getItemId());
        if (!art) return false;
        showSkeleton(art);
        restBetweenMoves();
    } else {
        auto* art = loadPicture(folder, getItemId());
        if (!art) return false;
        showPicture(art);
    }
    return true;
}

// A book has no weather: what it calls so is only a picture.
void ImageBookItem::move() {
    if (!isWeather() || !partIds.empty()) Item::move();
}

void ImageBookItem::playAnimation() {
    if (!isWeather() || !partIds.empty()) Item::playAnimation();
}
