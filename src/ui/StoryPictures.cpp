/*
 * Finds the picture files that stand for a story and builds the sprites for them. Backgrounds go
 * through getStoryBgPath, so an id without a file ends up with the fallback picture in thumbnails
 * too.
 */
#include "ui/StoryPictures.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/graphics/TextureCache.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"

namespace {

constexpr int kFallbackBackground = 1;
constexpr int kDefaultCoverCount = 3;
// Three days in seconds, 259200.
constexpr int kNewSeconds = 3 * 24 * 60 * 60;
constexpr std::size_t kDateLength = 10;
constexpr float kBadgeScale = 0.7f;
// Lists show a background at most this many times smaller than the screen: the largest cover is that size.
constexpr int kThumbnailDivisor = 3;

std::string backgroundFile(int storyBgId) {
    return fmt::format("storybg/storybg{:02}.png", storyBgId);
}

}  // namespace

std::string Global::getStoryBgPath(int storyBgId) {
    // With no file for id 42, the path becomes storybg/storybg01.png.
    return backgroundFile(Files::exists(backgroundFile(storyBgId)) ? storyBgId : kFallbackBackground);
}

Sprite* Global::makeStoryBgThumbnail(int storyBgId) {
    Texture* texture = TextureCache::loadReduced(getStoryBgPath(storyBgId), kThumbnailDivisor);
    // A texture that fails to load gives an empty sprite, so callers always get a node to place.
    return texture ? Sprite::createWithTexture(texture) : Sprite::create();
}

Sprite* Global::setStoryBgSp(Node* parent, int storyBgId, bool withIceFrame, Size boxSize) {
    const std::string file = getStoryBgPath(storyBgId);
    auto* background = parent->add(makeStoryBgThumbnail(storyBgId));
    setHeadScale(background, boxSize);
    // The names differ when the fallback stands in, and then no sky is added: id 42 without a file
    // compares storybg01.png with storybg42.png.
    if (withIceFrame && file == backgroundFile(storyBgId))
        setHeadScale(background->add(makeSprite("icebg.png"), background->getCenter(), -1),
                     background->getContentSize());
    return background;
}

std::string Global::getRandomCover() {
    return fmt::format("defaultcover{:02}.png", randInt(1, kDefaultCoverCount + 1));
}

void Global::addNewSp(Node* parent, Node* anchor, std::string_view time) {
    // Only the first ten characters, the date, count towards the age; a difference of exactly
    // three days still earns the badge.
    if (getCurrentSec() - getSec(time.substr(0, kDateLength)) > kNewSeconds) return;
    auto* badge = parent->add(makeSprite("newsp.png", kBadgeScale));
    if (parent == anchor) {
        // A child inherits the anchor's scale, so dividing by it keeps the badge at its own size:
        // under an anchor at 0.5 it is set to 1.4 and shows at 0.7. The anchor's scale must not be
        // zero.
        badge->setScale(kBadgeScale / anchor->getScaleX(), kBadgeScale / anchor->getScaleY());
        badge->setPosition(Vec2{anchor->getWidth(), anchor->getHeight()} - badge->getCenter());
        return;
    }
    // The anchor may hang under another node than the badge, so its position goes through world
    // coordinates into the parent's.
    const Vec2 middle = parent->convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition()));
    badge->setPosition(middle + anchor->getBoundingBox().size.center() - badge->getBoundingBox().size.center());
}
