/*
 * Each update adds a fresh random offset to the position noted at the start, so the offsets never
 * add up.
 */
#include "items/Shake.h"

#include "engine/scene/Node.h"
#include "model/Random.h"

void Shake::startWithTarget(Node* target) {
    initialPosition = target->getPosition();
}

void Shake::update(float /*fraction*/) {
    const Vec2 offset{Global::randFloat(-strength_.x, strength_.x), Global::randFloat(-strength_.y, 0)};
    getTarget()->setPosition(initialPosition + offset);
}

void Shake::stop() {
    getTarget()->setPosition(initialPosition);
}
