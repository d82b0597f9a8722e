// Sends HTTP requests on worker threads. A reply always arrives on the main thread, never inside the sending call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HttpResponse {
    std::string tag;         // The request's.
    bool succeeded = false;  // The transfer went through, whatever the status.
    int status = 0;
    std::string error;
    std::string header;  // Raw, with its line breaks.
    std::string body;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Post;
    std::string url;  // Only http and https.
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    std::function<void(const HttpResponse&)> onResponse;
    // Optional: tells the main thread how much of the body has gone out.
    std::function<void(std::int64_t sent, std::int64_t total)> onSendProgress;
};

namespace HttpClient {

void setTimeouts(int connectSeconds, int readSeconds);

// Queued requests go out one at a time, strictly first in, first out.
void send(HttpRequest request);
// Bypasses the queue.
void sendImmediate(HttpRequest request);

// Gives the queue `graceSeconds` to drain, then aborts what is left. No reply arrives for anything sent before.
// The client can be used again afterwards.
void shutDown(float graceSeconds);

}  // namespace HttpClient
