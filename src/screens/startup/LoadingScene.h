// A plain progress bar between two scenes. The start-up does not pass through it.
#pragma once

#include "engine/scene/Scene.h"

class LoadingScene : public Scene {
public:
    // Start leads to the hub; Game is shorter and leads nowhere.
    enum class LOAD_TYPE { Start, Game };

    static LoadingScene* create(LOAD_TYPE type) { return new LoadingScene(type); }

private:
    explicit LoadingScene(LOAD_TYPE type);

    void endCallback() const;

    LOAD_TYPE type_;
};
