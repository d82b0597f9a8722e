// Head pictures, ready to show.
#include <map>

#include "engine/base/MainThread.h"
#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"

namespace {

// While a user's head is on its way, a copy of the default head stands in for it. When the head comes, the copy takes
// its pixels, and so every screen that shows that user shows their own head at once, without building its rows again.
std::map<std::string, Strong<Texture>>& waitingHeads() {
    static std::map<std::string, Strong<Texture>> heads;
    return heads;
}

// The default head's pixels for the copies made within a step: a list of a hundred friends whose heads are not on this
// device yet decoded it a hundred times in the frame in which it came. They are let go in the next step.
const Image& defaultHead() {
    static Image picture;
    if (picture.isEmpty()) {
        picture = Image::load(Files::fullPath(AppConstants::kDefaultHead));
        if (!picture.isEmpty()) MainThread::post([] { picture = {}; });
    }
    return picture;
}

Texture* standIn(const std::string& uid) {
    Strong<Texture>& head = waitingHeads()[uid];
    if (!head) {
        const Image& picture = defaultHead();
        if (picture.isEmpty()) return TextureCache::load(AppConstants::kDefaultHead);
        head = Texture::create(picture, "head of " + uid);
    }
    return head;
}

}  // namespace

UserInfo::Head MySqlite::getHead(const std::string& uid) {
    const auto path = LocalFileLayout::head(uid);
    // A file that is no picture counts as missing, so that it is fetched again.
    if (auto* texture = Files::exists(path) ? TextureCache::load(path) : nullptr) return {uid, texture};
    if (path.empty()) return {uid, TextureCache::load(AppConstants::kDefaultHead)};
    NetworkUtil::getInstance()->getHead(LocalFileLayout::headName(uid));
    return {uid, standIn(uid)};
}

void MySqlite::headArrived(const std::string& uid, std::string_view bytes) {
    const auto waiting = waitingHeads().find(uid);
    if (waiting == waitingHeads().end()) return;
    const Image picture = Image::decode(bytes);
    if (picture.isEmpty()) return;
    // At the stand-in's size, which the sprites that show it were scaled for.
    const Size size = waiting->second->getSize();
    waiting->second->update(picture.resized(static_cast<int>(size.width), static_cast<int>(size.height)));
    waitingHeads().erase(waiting);
}

Sprite* MySqlite::getMySelfHead() {
    return Sprite::createWithTexture(getHead(UserInfo::getInstance()->uid).texture);
}
