// The base of tests that need a running scene. Time is stepped, never waited for.
#pragma once

#include <gtest/gtest.h>

#include "engine/graphics/GlContext.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        director->replaceScene(scene);
        director->step();
    }
    ~SceneTest() override { director->reset(); }
    // The drawing threads of the graphics driver end with the context, before the leak check at exit has to stop them.
    static void TearDownTestSuite() { GlContext::close(); }

    static void tap(Vec2 point) {
        Input::touchBegan(0, point);
        Input::touchEnded(0, point);
    }

    // One step for each move of the finger.
    void drag(Vec2 from, Vec2 to, int moves = 10) {
        Input::touchBegan(0, from);
        for (int move = 1; move <= moves; ++move) {
            Input::touchMoved(0, from + (to - from) * move / moves);
            director->step();
        }
        Input::touchEnded(0, to);
    }

    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
};
