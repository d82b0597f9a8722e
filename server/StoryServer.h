// The local story server over one data folder. It runs on threads of its own, so it can live inside a test or the
// script driver as well as in its own program.
#pragma once

#include <memory>
#include <mutex>

#include "server/http/Call.h"
#include "server/operator/Operator.h"

namespace Server {
class HttpFront;
}

class StoryServer {
public:
    // Where the asset build leaves the world: beside the package.
    static std::string builtWorld();

    struct Options {
        std::string dataFolder;                  // Created when missing.
        std::string worldFolder = builtWorld();  // What new data start with. Empty for nothing.
        int port = 0;                            // 0 picks a free one.
        std::size_t maxBodyBytes = 256 << 20;
        // For the whole of a request to arrive. Loopback takes well under a second for the largest body.
        int requestSeconds = 60;
    };

    explicit StoryServer(Options options);
    ~StoryServer();

    // False when the data can't be opened or the port is taken. After a stop it takes the same port again.
    [[nodiscard]] bool start();
    // Also answers on a second port, until the next stop.
    [[nodiscard]] bool alsoListenOn(int port);
    // Lets the calls in progress finish. Connections are refused afterwards.
    void stop();

    int port() const { return options_.port; }
    // As in "http://127.0.0.1:8080".
    std::string address() const;

    // Runs an operator's command, such as {"pass-story", id}, whether the server listens or not.
    Server::Outcome operate(const std::vector<std::string>& words);

    // For tests that need a reply to fail, be late or be garbled. It runs on the server's threads, several at a time.
    // A reply that reads files is finished after it returns, without the store; see Interceptor.
    void setInterceptor(Server::Interceptor interceptor);

private:
    bool openStore();
    std::optional<int> listen(int port);
    Server::Reply answer(const Server::Call& call);

    Options options_;
    std::mutex mutex_;  // Guards the two below. A call holds it while it works on the store, for one transaction.
    std::unique_ptr<Server::Store> store_;
    Server::Interceptor interceptor_;
    std::vector<std::unique_ptr<Server::HttpFront>> fronts_;
};
