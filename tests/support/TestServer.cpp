/*
 * Runs a StoryServer inside the test program and points the app's configuration at it. Every
 * request passes through answer, which records it and then picks a fixed reply, the test's
 * interceptor or the server's own work, in that order. Requests arrive on the server's threads, so
 * the mutex guards the records and the settings.
 */
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include "model/Config.h"

TestServer::TestServer(World world)
    : addressBefore_(Config::get(Config::Key::ServerAddress)),
      server_({folder_.path(), world == World::Built ? StoryServer::builtWorld() : ""}) {
    // Set before the start, so that even the first request is recorded.
    server_.setInterceptor([this](const auto& call, const auto& carryOut) { return answer(call, carryOut); });
    start();
    Config::set(Config::Key::ServerAddress, address());
}

TestServer::~TestServer() {
    Config::set(Config::Key::ServerAddress, addressBefore_);
}

void TestServer::start() {
    EXPECT_TRUE(server_.start()) << "the server did not start on " << address();
}

std::string TestServer::operate(const std::vector<std::string>& words) {
    const auto outcome = server_.operate(words);
    EXPECT_TRUE(outcome.succeeded) << outcome.text;
    return outcome.text;
}

void TestServer::replaceReply(const std::string& method, Server::Reply reply) {
    std::scoped_lock lock(mutex_);
    replacements_[method] = std::move(reply);
}

void TestServer::intercept(Server::Interceptor interceptor) {
    std::scoped_lock lock(mutex_);
    // answer looks at the replacements first, so any left here would hide the new interceptor.
    replacements_.clear();
    interceptor_ = std::move(interceptor);
}

void TestServer::behaveNormally() {
    intercept(nullptr);
}

std::vector<Server::Call> TestServer::calls(const std::string& method) const {
    std::scoped_lock lock(mutex_);
    auto calls = calls_;
    std::erase_if(calls, [&](const Server::Call& call) { return !method.empty() && call.method() != method; });
    return calls;
}

Server::Reply TestServer::answer(const Server::Call& call, const std::function<Server::Reply()>& carryOut) {
    std::unique_lock lock(mutex_);
    calls_.push_back(call);
    // A reply for the method itself wins over the one under the empty name, which fits every
    // request.
    for (const auto& method : {call.method(), std::string()}) {
        if (replacements_.contains(method)) return replacements_.at(method);
    }
    const auto interceptor = interceptor_;
    // The copy runs without the lock, so a slow interceptor holds up neither other requests nor
    // the test, and may itself call calls().
    lock.unlock();
    return interceptor ? interceptor(call, carryOut) : carryOut();
}
