// The whole real app with a local server of its own, without a display and on a stepped clock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/ScreenWatch.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

class StoryServer;
class StoryApp;

class Session {
public:
    // Below `dataFolder` lie "server/", the user's own files in "home/", and a writable folder for each device.
    Session(std::string dataFolder, const std::string& device);
    ~Session();

    // From the first scene, as the user would.
    void launch();
    // Skips the start-up: the sheets are loaded, a visitor is signed in and an empty scene runs.
    void stage();

    // Every reply that is on its way arrives in the step, so that a run repeats exactly.
    void step();
    void wait(float seconds);
    // Steps until `isMet`, for `seconds` at most.
    bool waitUntil(const std::function<bool()>& isMet, float seconds = kPatienceSeconds);

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds);

    StoryApp& app() { return *app_; }
    StoryServer& server() { return *server_; }
    std::string homeFolder() const { return dataFolder_ + "home/"; }

    // From now on, the registered screens shown before and after each step are noted in `screensSeen`.
    void watchScreens() { isWatchingScreens_ = true; }
    const ScreenWatch& screensSeen() const { return screensSeen_; }

    // What has been logged as missing since the last call.
    std::vector<std::string> takeMissingAssets();
    bool hasLogged(const std::function<bool(const std::string&)>& matches);
    // The log's lines are kept for `hasLogged` unless this turns it off, as for a figure of the memory that the app
    // holds, since the lines would pile up there over a long run. Missing assets are noted in any case.
    void keepLog(bool isKept);

    // While this says so, a step does not wait for the replies that are on their way.
    std::function<bool()> isServerStalling;
    // Runs after each step, with the real seconds that the step took.
    std::function<void(double)> onStepped;
    static inline bool echoesLog = false;

    static constexpr float kPatienceSeconds = 20;

private:
    struct LogBook;

    std::string dataFolder_;
    std::unique_ptr<LogBook> log_;
    std::unique_ptr<StoryServer> server_;
    std::unique_ptr<StoryApp> app_;
    bool isWatchingScreens_ = false;
    ScreenWatch screensSeen_;
};
