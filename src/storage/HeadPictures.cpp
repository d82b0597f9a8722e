// Head pictures, ready to show.
#include "engine/files/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"

UserInfo::Head MySqlite::getHead(const std::string& uid) {
    const auto path = LocalFileLayout::head(uid);
    // A file that is no picture counts as missing, so that it is fetched again.
    if (auto* texture = Files::exists(path) ? TextureCache::load(path) : nullptr) return {uid, texture};
    if (!path.empty()) NetworkUtil::getInstance()->getHead(LocalFileLayout::headName(uid));
    return {uid, TextureCache::load(AppConstants::kDefaultHead)};
}

Sprite* MySqlite::getMySelfHead() {
    return Sprite::createWithTexture(getHead(UserInfo::getInstance()->uid).texture);
}
