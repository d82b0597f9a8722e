// Makes the session's server fail, delay or garble a reply now and then, for as long as the object lives.
#pragma once

#include <condition_variable>
#include <mutex>
#include <random>

#include "driver/Session.h"
#include "server/http/Call.h"

class FlakyServer {
public:
    FlakyServer(Session& session, unsigned seed);
    ~FlakyServer();

    // Also lets the delayed replies go.
    void setBehaving(bool behaves);
    int troubleCount();

private:
    Server::Reply intercept(const std::function<Server::Reply()>& answer);
    void countDown();

    Session& session_;
    std::mutex mutex_;  // Guards all below: replies are made on the server's threads.
    std::condition_variable released_;
    std::mt19937 random_;
    int stepsToStall_ = 0;
    int troubleCount_ = 0;
    bool behaves_ = false;
};
