/*
 * Sends HTTP requests on two work queues, one that runs them one after another and one that runs
 * up to 32 at once. start keeps the request with its callbacks under a number and gives the job
 * only that number and a Transfer. The job's reports use the number to find the callbacks again.
 */
#include "engine/net/HttpClient.h"

#include <map>

#include "engine/base/WorkQueue.h"
#include "engine/net/Transfer.h"

namespace HttpClient {
namespace {

constexpr int kMaxImmediateRequests = 32;

// Copied into each request as it starts, so new timeouts apply only to later ones.
Transfer settings;

struct Client {
    // The callbacks never leave the main thread, because they may hold on to nodes.
    std::map<int, HttpRequest> unanswered;
    int lastId = 0;
    WorkQueue queued{1};
    WorkQueue immediate{kMaxImmediateRequests};
};

std::unique_ptr<Client> current;

// Made on first use, and made anew by a request that follows shutDown.
Client& client() {
    if (!current) current = std::make_unique<Client>();
    return *current;
}

// The request leaves the map before its callback runs, so the callback can send further requests.
// The id must still be in the map.
void deliver(int id, HttpResponse& response) {
    const HttpRequest request = std::move(client().unanswered.extract(id).mapped());
    response.tag = request.tag;
    if (request.onResponse) request.onResponse(response);
}

void start(WorkQueue& queue, HttpRequest request) {
    const int id = ++client().lastId;
    Transfer transfer = settings;
    transfer.url = request.url;
    transfer.headers = request.headers;
    if (request.method == HttpRequest::Method::Post) transfer.postBody = std::move(request.body);
    if (request.onSendProgress) {
        transfer.onSent = [&queue, id](std::int64_t sent, std::int64_t total) {
            // The request must still be unanswered here, since at throws for an unknown id;
            // progress therefore has to arrive before the response.
            queue.report([=] { client().unanswered.at(id).onSendProgress(sent, total); });
        };
    }
    // The request is moved away here, so all that the transfer needs from it is read above. It has
    // to be in the map before the job can report.
    client().unanswered.emplace(id, std::move(request));

    queue.add([&queue, id, transfer = std::move(transfer)](const std::stop_token& stop) {
        HttpResponse response;
        const auto result = transfer.runToString(stop, response.body);
        response.succeeded = result.succeeded();
        response.status = result.status;
        response.error = result.error;
        response.header = result.header;
        queue.report([id, response = std::move(response)]() mutable { deliver(id, response); });
    });
}

}  // namespace

void setTimeouts(int connectSeconds, int readSeconds) {
    settings.connectSeconds = connectSeconds;
    settings.stallSeconds = readSeconds;
}

void send(HttpRequest request) {
    start(client().queued, std::move(request));
}

void sendImmediate(HttpRequest request) {
    start(client().immediate, std::move(request));
}

// Only the queued requests get the grace time; immediate ones still under way are given up with
// the client.
void shutDown(float graceSeconds) {
    if (current) current->queued.waitUntilIdle(graceSeconds);
    current.reset();
}

}  // namespace HttpClient
