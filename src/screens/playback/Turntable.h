// The record player that shows that a story is being told: its record turns and notes rise from it.
#pragma once

#include "engine/scene/Node.h"

class Turntable : public Node {
public:
    // Placed by its middle.
    static Turntable* create() { return new Turntable; }

    void setTurning(bool isTurning);

private:
    Turntable();

    void sendNote(float dt);

    Node* record_;
    Node* arm_;
    int notesSent_ = 0;
    bool isTurning_ = false;
};
