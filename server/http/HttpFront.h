// Listens on a loopback port and turns each HTTP request into a Call. Calls are answered on several threads.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "server/http/Call.h"

namespace Server {

class Listener;

// The protocol has no login token, so nothing but this machine may reach the server.
inline constexpr char kLoopback[] = "127.0.0.1";

class HttpFront {
public:
    using Answer = std::function<Reply(const Call&)>;

    struct Limits {
        std::size_t maxBodyBytes;
        // For the whole of a request to arrive, however slowly its bytes come.
        std::chrono::seconds requestTime;
    };

    HttpFront(Answer answer, Limits limits);
    // Waits for the calls in progress, and for requests still arriving until their time is up.
    ~HttpFront();

    // 0 picks a free port. Returns the port, or nothing when it is taken.
    std::optional<int> listen(int port);

private:
    std::unique_ptr<Listener> http_;
    std::thread thread_;
};

}  // namespace Server
