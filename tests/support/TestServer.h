// The real story server, running on a free port over a folder of its own. While it lives, it is the app's server.
#pragma once

#include "server/StoryServer.h"
#include "support/TempFolder.h"

class TestServer {
public:
    enum class World { Built, Empty };

    explicit TestServer(World world = World::Built);
    ~TestServer();

    std::string address() const { return server_.address(); }
    int port() const { return server_.port(); }
    const std::string& dataFolder() const { return folder_.path(); }

    // Connections are refused until it starts again, on the same port and with the same data.
    void stop() { server_.stop(); }
    void start();

    // Runs an operator's command, such as {"pass-story", id}, and gives its output. If it fails, so does the test.
    std::string operate(const std::vector<std::string>& words);
    Server::Outcome tryToOperate(const std::vector<std::string>& words) { return server_.operate(words); }

    // From now on that server method gets this reply and does nothing. An empty name stands for every request.
    void replaceReply(const std::string& method, Server::Reply reply);
    // For anything else, such as a late reply. It takes the place of replaceReply and runs on the server's threads.
    void intercept(Server::Interceptor interceptor);
    void behaveNormally();

    // What has arrived so far for that method, or for any, oldest first.
    std::vector<Server::Call> calls(const std::string& method = "") const;

private:
    Server::Reply answer(const Server::Call& call, const std::function<Server::Reply()>& carryOut);

    TempFolder folder_;
    mutable std::mutex mutex_;
    std::vector<Server::Call> calls_;
    std::map<std::string, Server::Reply> replacements_;
    Server::Interceptor interceptor_;
    std::string addressBefore_;
    StoryServer server_;
};
