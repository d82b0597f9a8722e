#include "server/http/HttpFront.h"

#include <fcntl.h>
#include <httplib.h>

#include "server/http/Forms.h"

namespace Server {
namespace {

constexpr int kWorkerCount = 8;
constexpr char kAnyPath[] = ".*";
constexpr char kBytesType[] = "application/octet-stream";

Call startCall(const httplib::Request& request) {
    return {request.path, request.method == "POST", {request.params.begin(), request.params.end()}};
}

void send(Reply reply, httplib::Response& response) {
    // The library chooses the status of a success, because a player may have asked for a part of the file.
    if (reply.status != Reply::kOk) response.status = reply.status;
    // Without quotes: the app takes everything between "filename=" and the extension as the name.
    if (!reply.fileName.empty()) {
        response.set_header("Content-Disposition", "attachment; filename=" + reply.fileName);
        response.set_header("Accept-Ranges", "bytes");
    }
    if (reply.breaksOff) {
        response.set_content_provider(reply.body.size() + 1, kBytesType,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
        return;
    }
    response.set_header("Content-Type", kBytesType);
    response.body = std::move(reply.body);
}

// The library would also set SO_REUSEPORT, which lets a second server take half of the first one's calls.
void setSocketOptions(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    fcntl(socket, F_SETFD, FD_CLOEXEC);
}

}  // namespace

HttpFront::HttpFront(Answer answer, std::size_t maxBodyBytes) : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    http_->set_socket_options(setSocketOptions).set_tcp_nodelay(true).set_payload_max_length(maxBodyBytes);
    // An idle connection would hold a worker, and hold up stopping.
    http_->set_keep_alive_max_count(1);

    http_->Get(kAnyPath, [answer](const httplib::Request& request, httplib::Response& response) {
        send(answer(startCall(request)), response);
    });
    http_->Post(kAnyPath, [answer, maxBodyBytes](const httplib::Request& request, httplib::Response& response,
                                                 const httplib::ContentReader& read) {
        // The library hands out the raw bytes only of a body that it doesn't know to be multipart.
        const auto contentType = request.get_header_value("Content-Type");
        const_cast<httplib::Request&>(request).headers.erase("Content-Type");

        std::string body;
        const bool isWhole = read(
            [&](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= maxBodyBytes; });
        if (body.size() > maxBodyBytes || response.status == Reply::kTooLarge)
            return send(Reply::error(Reply::kTooLarge), response);

        auto call = startCall(request);
        send(isWhole && readBody(contentType, body, call) ? answer(call) : Reply::error(Reply::kBadRequest), response);
    });
}

HttpFront::~HttpFront() {
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

std::optional<int> HttpFront::listen(int port) {
    if (port == 0)
        port = http_->bind_to_any_port(kLoopback);
    else if (!http_->bind_to_port(kLoopback, port))
        return std::nullopt;
    if (port < 0) return std::nullopt;

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the loop runs would be lost.
    while (!http_->is_running()) std::this_thread::yield();
    return port;
}

}  // namespace Server
