// Listens on a free loopback port, keeps each request byte for byte and answers with what the test has set.
// For holding the client against literal bytes; tests of behaviour use the real server.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RecordingServer {
public:
    struct Request {
        std::string head;  // The request line and the header lines.
        std::string body;
    };

    RecordingServer();
    ~RecordingServer();

    const std::string& address() const { return address_; }
    void answerWith(std::string body, int status = 200);
    // Those that came since the last call, oldest first.
    std::vector<Request> takeRequests();

private:
    void serve(int connection);

    int socket_ = -1;
    std::string address_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::string body_;
    int status_ = 200;
    std::thread thread_;
};
