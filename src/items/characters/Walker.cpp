/*
 * Paces a character by speed and time while its subclass reports isWalking, and turns it at the
 * edges of the page that getLandPos lies on.
 */
#include "items/characters/Walker.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/PageGeometry.h"
#include "model/Random.h"

void Walker::setOff() {
    if (!getPlayer()) return startWalking();
    face(Global::randInt(0, 2) == 0 ? ITEM_DIR::LEFT : ITEM_DIR::RIGHT);
}

void Walker::face(ITEM_DIR direction) {
    setDir(direction);
    skeleton->setScaleX(direction == artFaces_ ? 1 : -1);
}

void Walker::replayMove(float dt) {
    if (isAbsorbed() || !isWalking()) return;
    const int page = PageGeometry::pageOf(getLandPos().x);
    const float x = getPositionX() + signOf(getDir()) * walkSpeed_ * dt;
    // A step that would reach the edge only turns it; the position stays, and the next step leads
    // inwards.
    if (getDir() == ITEM_DIR::LEFT && x <= PageGeometry::leftEdge(page)) return face(ITEM_DIR::RIGHT);
    if (getDir() == ITEM_DIR::RIGHT && x >= PageGeometry::rightEdge(page)) return face(ITEM_DIR::LEFT);
    setPositionX(x);
}
