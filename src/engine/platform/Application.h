// The base of the application delegate: the hooks of the app's life, and the frame loop that calls them.
#pragma once

#include <string>

#include "engine/graphics/GlAttributes.h"

class Application {
public:
    // Null while there is none.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window, launches, and runs until the window is closed or the director ends. Gives the exit status.
    int run(const std::string& title);

    // `run` calls these. Without a window, call them yourself and step the director.
    bool launch();
    // Each does nothing when the app is there already.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return isInBackground_; }
    // Destroys the scenes, calls `onShutDown`, and empties the picture caches.
    void shutDown();

protected:
    virtual GlAttributes getGlAttributes() const { return {}; }
    // Starts the first scene. False ends the app.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    // The scenes are gone, and have saved what they had to.
    virtual void onShutDown() {}

private:
    bool isInBackground_ = false;
};
