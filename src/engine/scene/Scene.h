// The root of a tree that the director can run.
#pragma once

#include "engine/scene/Layer.h"

class Scene : public Layer {
public:
    static Scene* create() { return new Scene; }

protected:
    Scene() = default;
};
