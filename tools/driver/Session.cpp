/*
 * Runs the app and its server in one process, and moves time on only through step. A step first
 * lets background work finish, then advances the director and shifts the clock by the same amount;
 * launching, staging, waiting and touches all go through it. The constructor has to bring up the
 * server before the settings that point to it, and the host before the app. The log book is shared
 * with the server's threads, so its lists are touched only under its mutex.
 */
#include "driver/Session.h"

#include <filesystem>
#include <iostream>
#include <mutex>

#include "app/StoryApp.h"
#include "driver/Command.h"
#include "driver/ToneMp3.h"
#include "engine/base/MainThread.h"
#include "engine/files/Files.h"
#include "engine/graphics/GlContext.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "host/desktop/DesktopHost.h"
#include "model/AppConstants.h"
#include "model/Clock.h"
#include "model/Config.h"
#include "model/LocalFileLayout.h"
#include "server/StoryServer.h"
#include "storage/MySqlite.h"

namespace {

constexpr float kLongestReplySeconds = 60;
constexpr int kStepsPerTap = 3;

void loadAllSheets() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::packageFolder())) {
        const auto name = file.path().lexically_relative(Files::packageFolder());
        if (name.extension() == ".plist" && Files::read(name.string()).find("<key>frames</key>") != std::string::npos)
            SpriteFrameCache::addSheet(name.string());
    }
}

}  // namespace

// The server's threads write into it too.
struct Session::LogBook {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> missingAssets;
    bool isKeeping = true;
    // Declared last, so that the mutex and the lists exist before the first line can come in. The
    // destructor puts the former sink back before they go.
    Log::Sink previous = Log::setSink([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (isKeeping) lines.emplace_back(line);
        if (level == Log::Level::MissingAsset) missingAssets.emplace_back(line);
        if (echoesLog || level == Log::Level::Error) std::cerr << "  log: " << line << '\n';
    });

    ~LogBook() { Log::setSink(previous); }
};

// `dataFolder` has to end in a slash, since the names of the folders and of the microphone file
// are simply appended to it.
Session::Session(std::string dataFolder, const std::string& device)
    : dataFolder_(std::move(dataFolder)), log_(std::make_unique<LogBook>()) {
    server_ = std::make_unique<StoryServer>(StoryServer::Options{.dataFolder = dataFolder_ + "server/"});
    if (!server_->start()) fail("the server does not start");
    Config::set(Config::Key::ServerAddress, server_->address());
    Config::set(Config::Key::UpdateHost, fmt::format("127.0.0.1:{}", server_->port()));
    Files::setWritablePath(dataFolder_ + device);

    const auto microphone = dataFolder_ + "microphone.mp3";
    if (!Files::createFolder(homeFolder()) || !Files::write(microphone, toneMp3(2)))
        fail("cannot write {}", microphone);
    Host::install(
        std::make_unique<DesktopHost>(DesktopHost::Options{.microphoneFile = microphone, .userFolder = homeFolder()}));
    app_ = std::make_unique<StoryApp>();
}

// The app shuts down while its server and host are still there. After this body the members go in
// reverse order, app, server, then log, so the log book still takes what the server writes as it
// ends.
Session::~Session() {
    app_->shutDown();
    // As the app's window does: the drawing threads of the graphics driver end with the context, before the leak check
    // at exit has to stop and search them.
    GlContext::close();
    Host::install(nullptr);
}

void Session::launch() {
    app_->launch();
    step();
}

void Session::stage() {
    using namespace LocalFileLayout;
    loadAllSheets();
    for (const char* folder : {kHeadFolder, kRecordFolder, kBookFolder})
        Files::createFolder(Files::writablePath() + folder);
    // A user database that is already in place is kept, with what an earlier run left in it, while
    // the copy of the catalogue is asked for each time.
    if (!MySqlite::isFileExist(AppConstants::kUserDatabase)) MySqlite::copyData(AppConstants::kUserDatabase);
    MySqlite::copyData(AppConstants::kCatalogueDatabase);
    MySqlite::getInstance()->execSqlFromFile();

    auto* user = UserInfo::getInstance();
    user->loginKind = LoginKind::Visitor;
    if (MySqlite::user()->isVisitorFirstLanding())
        user->readVisitorUserData("Visitor");
    else
        user->readVisitorUserData();
    // The hub that a staged script opens is a quiet one.
    user->isShowDailyRecommend = false;
    Director::getInstance()->replaceScene(Scene::create());
    step();
}

void Session::step() {
    constexpr float kGlanceSeconds = 0.002f;
    // Input comes between steps, and what it opens may be gone by the end of the next.
    if (isWatchingScreens_) screensSeen_.look();
    // Leaves as soon as no work is pending, or when the server is said to stall, which is asked
    // before each glance. The limit adds up the glances, about 30,000 of 2 ms for 60 seconds.
    for (float waited = 0; !(isServerStalling && isServerStalling()); waited += kGlanceSeconds) {
        if (MainThread::waitForPendingWork(kGlanceSeconds)) break;
        if (waited > kLongestReplySeconds) fail("background work does not end");
    }

    auto* director = Director::getInstance();
    // Rounds the total and not the single step, so that the clock never drifts from the director.
    // Steps of 1/60 s, for example, would shift it by 17, 16 and 17 ms, which is 50 ms after
    // three.
    const auto milliseconds = [director] {
        return std::chrono::milliseconds(std::llround(director->getSeconds() * 1000));
    };
    const auto before = milliseconds();
    // Taken after the wait for replies, so that `onStepped` is not told of that time.
    const auto started = std::chrono::steady_clock::now();
    director->step();
    Clock::shift(milliseconds() - before);
    if (isWatchingScreens_) screensSeen_.look();
    if (onStepped) onStepped(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void Session::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Session::waitUntil(const std::function<bool()>& isMet, float seconds) {
    // The condition is looked at before the first step and again after the last: three steps make
    // four looks, and zero seconds make one look without a step.
    for (auto steps = std::lround(seconds / kStepSeconds); !isMet(); --steps) {
        if (steps <= 0) return false;
        step();
    }
    return true;
}

void Session::tap(Vec2 point) {
    drag(point, point, kStepsPerTap * kStepSeconds);
}

void Session::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, so that the app runs once with the finger down, however short the drag.
    const auto steps = std::max(1L, std::lround(seconds / kStepSeconds));
    Input::touchBegan(0, from);
    for (long done = 1; done <= steps; ++done) {
        step();
        // The last move lands exactly on `to`, as `done` equals `steps` there. A tap has equal
        // ends and sends no moves.
        if (from != to) Input::touchMoved(0, from + (to - from) * done / steps);
    }
    Input::touchEnded(0, to);
    step();
}

std::vector<std::string> Session::takeMissingAssets() {
    const std::scoped_lock lock(log_->mutex);
    return std::exchange(log_->missingAssets, {});
}

void Session::keepLog(bool isKept) {
    const std::scoped_lock lock(log_->mutex);
    log_->isKeeping = isKept;
    if (!isKept) log_->lines = {};
}

bool Session::hasLogged(const std::function<bool(const std::string&)>& matches) {
    // `matches` runs with the log locked, so it must not log anything itself: the sink takes the
    // same mutex.
    const std::scoped_lock lock(log_->mutex);
    return std::ranges::any_of(log_->lines, matches);
}
