// Listens on a loopback port and turns each HTTP request into a Call. Calls are answered on several threads.
#pragma once

#include <memory>
#include <thread>

#include "server/http/Call.h"

namespace httplib {
class Server;
}

namespace Server {

// The protocol has no login token, so nothing but this machine may reach the server.
inline constexpr char kLoopback[] = "127.0.0.1";

class HttpFront {
public:
    using Answer = std::function<Reply(const Call&)>;

    HttpFront(Answer answer, std::size_t maxBodyBytes);
    // Waits for the calls in progress.
    ~HttpFront();

    // 0 picks a free port. Returns the port, or nothing when it is taken.
    std::optional<int> listen(int port);

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

}  // namespace Server
