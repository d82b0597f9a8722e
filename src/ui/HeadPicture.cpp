/*
 * Builds a user's picture in layers: the texture is cut by a stencil, set into a frame and given
 * its badges. The stencil and the texture are scaled to the same size, so they stay aligned. The
 * overload that takes a uid calls MySqlite each time, whereas HeadCache keeps the texture it got.
 */
#include "ui/HeadPicture.h"

#include "engine/nodes/ClippingNode.h"
#include "storage/MySqlite.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"

namespace {

constexpr Size kUsualSize{130, 130};
constexpr float kStencilThreshold = 0.1f;
constexpr float kBadgeInset = 20;
constexpr float kBadgeSpacing = 50;

}  // namespace

Texture* HeadCache::get(const std::string& uid) {
    auto& picture = pictures_[uid];
    // A new uid has just gained an empty entry, so null means that no texture is held yet.
    if (!picture) picture = MySqlite::getHead(uid).texture;
    return picture;
}

Node* makeClippedHead(Texture* picture, Size size) {
    auto* stencil = makeSprite("headbox.png");
    Global::setHeadScale(stencil, size);
    auto* clip = ClippingNode::create(stencil, kStencilThreshold);
    Global::setHeadScale(clip->add(Sprite::createWithTexture(picture)), size);
    return clip;
}

Node* makeHeadPicture(Texture* picture, Size size, int isVIP, int isHallOfFame) {
    auto* frame = makeSprite("headbox01.png");
    // A 65 x 130 picture gets half the frame's width and its full height.
    frame->setContentSize(
        {frame->getWidth() * size.width / kUsualSize.width, frame->getHeight() * size.height / kUsualSize.height});
    // The negative z-order draws the picture behind its parent, the frame.
    frame->add(makeClippedHead(picture, size), frame->getCenter(), -1);
    Global::addUserHonor(frame, isVIP, isHallOfFame);
    return frame;
}

Node* makeHeadPicture(const std::string& uid, Size size, int isVIP, int isHallOfFame) {
    return makeHeadPicture(MySqlite::getHead(uid).texture, size, isVIP, isHallOfFame);
}

void Global::addUserHonor(Node* head, int isVIP, int isHallOfFame) {
    Vec2 place{head->getWidth() - kBadgeInset, kBadgeInset};
    if (isVIP != 0 && isVIP != 1) return;
    if (isHallOfFame == 1) {
        head->add(makeSprite("hallofamesmall01.png", 0.7f), place, 1);
        // On a head 150 wide the hall of fame badge stands at x = 130 and moves the VIP badge to
        // 80.
        place.x -= kBadgeSpacing;
    }
    if (isVIP == 1) head->add(makeSprite("vipsmall01.png"), place);
}
