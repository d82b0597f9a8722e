// The second scene: under the logo it puts the databases in place and loads the sounds and the sprite sheets. It also
// installs the back key's handler, which stays for the rest of the run.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class Texture;

class LogoScene : public Scene {
public:
    static LogoScene* create() { return new LogoScene; }

    // The logo on white, which the scene before this one shows too.
    static void addLogo(Scene* scene);

    // A welcome page with a button that leads to a progress page. The start-up does not show them.
    void addGuide();

    // Before the back key offers to end the app, a screen that holds a story not yet saved asks about it in its own
    // words. True when one did. Defined in routing/.
    static bool askAboutUnsavedStory();

private:
    LogoScene();
    ~LogoScene() override;

    void update(float dt) override;

    void addHealthTip();
    void loadingRes();
    void loadTexture(Texture* texture, const std::string& sheet);
    void startLogin(float dt);
    void loadProgress();

    // Counts through the effects and then the tunes.
    std::size_t nextSound_ = 0;
    bool hasAskedForSheets_ = false;
    std::size_t awaitedSheets_ = 0;
};
