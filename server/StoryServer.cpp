/*
 * Keeps one store over the data folder and puts HTTP fronts before it on loopback ports. Starting
 * opens the store and then the first front; each front hands its calls to answer() on its own
 * threads. One mutex guards the store and the interceptor, and stopping closes the fronts before
 * the store.
 */
#include "server/StoryServer.h"

#include "engine/files/Files.h"
#include "model/Config.h"
#include "server/http/HttpFront.h"
#include "server/methods/Methods.h"

using namespace Server;

namespace {

// Absolute, without dots and with a closing slash: "/a/b/../c" becomes "/a/c/". Empty stays empty,
// since it stands for no folder.
std::string asFolder(const std::string& path) {
    return path.empty() ? path : (std::filesystem::absolute(path) / "").lexically_normal().string();
}

}  // namespace

std::string StoryServer::builtWorld() {
    return asFolder(Files::programFolder() + "../package-world");
}

StoryServer::StoryServer(Options options) : options_(std::move(options)) {}

StoryServer::~StoryServer() {
    stop();
}

bool StoryServer::start() {
    if (!fronts_.empty()) return true;
    const auto port = openStore() ? listen(options_.port) : std::nullopt;
    // Keeps the port that was picked for 0, so that address() is right and a later start asks for
    // the same one.
    if (port) options_.port = *port;
    return port.has_value();
}

bool StoryServer::alsoListenOn(int port) {
    return !fronts_.empty() && listen(port);
}

void StoryServer::stop() {
    // Before the lock: ending a front waits for its calls, and those may still need the mutex and
    // the store.
    fronts_.clear();
    std::scoped_lock lock(mutex_);
    store_.reset();
}

std::string StoryServer::address() const {
    return fmt::format("http://{}:{}", kLoopback, options_.port);
}

Outcome StoryServer::operate(const std::vector<std::string>& words) {
    if (!openStore()) return {false, "Cannot open the data in " + options_.dataFolder};
    std::scoped_lock lock(mutex_);
    return Server::operate(*store_, words);
}

void StoryServer::setInterceptor(Interceptor interceptor) {
    std::scoped_lock lock(mutex_);
    interceptor_ = std::move(interceptor);
}

bool StoryServer::openStore() {
    std::scoped_lock lock(mutex_);
    if (store_) return true;
    const auto folder = asFolder(options_.dataFolder);
    if (!Files::createFolder(folder)) return false;
    auto store = std::make_unique<Store>(folder, Config::get(Config::Key::UserRecordKey));
    // Kept only once prepared, so after a failure the next call tries again from the beginning.
    if (store->prepare(asFolder(options_.worldFolder))) store_ = std::move(store);
    return store_ != nullptr;
}

std::optional<int> StoryServer::listen(int port) {
    auto front = std::make_unique<HttpFront>(
        [this](const Call& call) { return answer(call); },
        HttpFront::Limits{options_.maxBodyBytes, std::chrono::seconds(options_.requestSeconds)});
    const auto taken = front->listen(port);
    if (taken) fronts_.push_back(std::move(front));
    return taken;
}

Reply StoryServer::answer(const Call& call) {
    const auto carryOut = [&] {
        std::scoped_lock lock(mutex_);
        return answerCall(*store_, call);
    };
    std::unique_lock lock(mutex_);
    const auto interceptor = interceptor_;
    // The interceptor runs unlocked, because carryOut locks the same mutex, which a thread can't
    // take twice.
    lock.unlock();
    return (interceptor ? interceptor(call, carryOut) : carryOut()).finished();
}
