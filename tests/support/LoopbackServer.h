// An HTTP server on a free local port. Add its routes, then start it.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "support/BackgroundWork.h"

class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (thread_.joinable()) thread_.join();
    }

    // Gives the address, without a "/" at its end.
    std::string start() {
        const int port = bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread thread_;
};
