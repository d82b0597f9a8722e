#include "items/characters/Walker.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/PageGeometry.h"
#include "model/Random.h"

void Walker::setOff() {
    if (!getPlayer()) return startWalking();
    face(Global::randInt(0, 2) == 0 ? Direction::Left : Direction::Right);
}

void Walker::face(Direction direction) {
    setDir(direction);
    skeleton_->setScaleX(direction == artFaces_ ? 1 : -1);
}

void Walker::replayMove(float dt) {
    if (isAbsorbed() || !isWalking()) return;
    const int page = PageGeometry::pageOf(getLandPos().x);
    const float x = getPositionX() + signOf(getDir()) * walkSpeed_ * dt;
    if (getDir() == Direction::Left && x <= PageGeometry::leftEdge(page)) return face(Direction::Right);
    if (getDir() == Direction::Right && x >= PageGeometry::rightEdge(page)) return face(Direction::Left);
    setPositionX(x);
}
