#include "server/http/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <utility>

#include "server/http/Forms.h"
#include "server/http/Workers.h"

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Each connection has a thread while it lasts. A slow client holds one only until its request's time is up, so that
// many of them leave the others enough. The threads start as the connections at once need them.
constexpr int kWorkerCount = 64;
// The app sends a few short lines. The library already stops each line at 8 KiB, but not the number of lines.
constexpr std::size_t kMostHeadBytes = 64 << 10;
// A client that is slow to speak holds a thread, so it gets a few seconds for the head of its request, and then must
// keep its body coming at a pace that loopback beats by far. The deadline of the whole request still holds.
constexpr auto kHeadTime = std::chrono::seconds(5);
constexpr auto kBodyGrace = std::chrono::seconds(5);
constexpr std::size_t kLeastBodyBytesPerSecond = 64 << 10;
// Enough for every client that may come at once, where the system allows as many.
constexpr int kListenQueue = 1024;
// After an early refusal the client may still be sending; reading on a little keeps the refusal from being lost to a
// reset.
constexpr auto kLingerTime = std::chrono::seconds(1);
constexpr char kAnyPath[] = ".*";
constexpr char kBytesType[] = "application/octet-stream";

Call startCall(const httplib::Request& request) {
    return {request.path, request.method == "POST", {request.params.begin(), request.params.end()}};
}

// Read a piece at a time as the client takes it. The file stays open, so it may be replaced meanwhile.
void sendFile(const std::string& path, httplib::Response& response) {
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!*file || error) {
        response.status = Reply::kServerError;
        response.body = Wire::kRefusal;
        return;
    }
    response.set_content_provider(
        size, kBytesType, [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::array<char, 64 << 10> piece{};
            file->seekg(static_cast<std::streamoff>(offset));
            file->read(piece.data(), static_cast<std::streamsize>(std::min(length, piece.size())));
            const auto count = static_cast<std::size_t>(file->gcount());
            return count > 0 && sink.write(piece.data(), count);
        });
}

void send(Reply reply, httplib::Response& response) {
    // The library chooses the status of a success, because a player may have asked for a part of the file.
    if (reply.status != Reply::kOk) response.status = reply.status;
    // Without quotes: the app takes everything between "filename=" and the extension as the name.
    if (!reply.fileName.empty()) {
        response.set_header("Content-Disposition", "attachment; filename=" + reply.fileName);
        response.set_header("Accept-Ranges", "bytes");
    }
    if (!reply.filePath.empty()) return sendFile(reply.filePath, response);
    if (reply.breaksOff) {
        response.set_content_provider(reply.body.size() + 1, kBytesType,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
        return;
    }
    response.set_header("Content-Type", reply.contentType.empty() ? kBytesType : reply.contentType);
    response.body = std::move(reply.body);
}

// The library would also set SO_REUSEPORT, which lets a second server take half of the first one's calls.
void setSocketOptions(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    fcntl(socket, F_SETFD, FD_CLOEXEC);
}

bool isMultipart(std::string_view contentType) {
    return contentType.starts_with("multipart/form-data");
}

std::size_t mostBodyBytes(const httplib::Request& request, std::size_t maxBodyBytes) {
    return isMultipart(request.get_header_value("Content-Type")) ? maxBodyBytes
                                                                 : std::min(maxBodyBytes, kMostFormBytes);
}

bool isChunked(const httplib::Request& request) {
    return request.get_header_value("Transfer-Encoding") == "chunked";
}

// The length that the head gives the body, when it gives one number and no more.
std::optional<std::size_t> bodyLength(const httplib::Request& request) {
    if (request.get_header_value_count("Content-Length") != 1) return std::nullopt;
    const auto text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(length) : std::nullopt;
}

// Why a request can't be taken, as seen from its head alone. A signed, broken or doubled length is refused before a
// byte of the body is read; without a length a body would only end with the connection.
std::optional<Reply::Status> lengthFault(const httplib::Request& request, std::size_t maxBodyBytes) {
    if (!request.has_header("Content-Length"))
        return request.method == "POST" && !isChunked(request) ? std::optional(Reply::kLengthRequired) : std::nullopt;
    const auto text = request.get_header_value("Content-Length");
    const bool isDigits = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    if (!isDigits || request.get_header_value_count("Content-Length") != 1) return Reply::kBadRequest;
    const auto length = bodyLength(request);
    return length && *length <= mostBodyBytes(request, maxBodyBytes) ? std::nullopt : std::optional(Reply::kTooLarge);
}

std::string addressOf(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = address.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                            : &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    return inet_ntop(address.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

int portOf(const sockaddr_storage& address) {
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// One request on a socket. Its head and body must arrive by a deadline, and its head may not grow past a bound. When
// either fails, the request gets a status of its own; whatever the library would make of the cut request is not sent.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, Clock::time_point deadline, milliseconds quietTime, milliseconds writeTime)
        : socket_(socket),
          deadline_(deadline),
          headDeadline_(Clock::now() + kHeadTime),
          quietTime_(quietTime),
          writeTime_(writeTime) {}

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN, timeToWait()); }
    bool is_writable() const override { return !fault_ && waitFor(POLLOUT, writeTime_); }

    ssize_t read(char* bytes, std::size_t count) override {
        if (begin_ == end_ && !fill()) return fault_ ? -1 : 0;
        count = std::min(count, end_ - begin_);
        for (std::size_t index = 0; index < count && !isHeadWhole_; ++index) {
            takeHeadByte(buffer_[begin_ + index]);
            if (isHeadWhole_) headEnd_ = Clock::now();
        }
        if (fault_) return -1;
        if (isHeadWhole_) bodyBytes_ += count;
        std::copy_n(buffer_.data() + begin_, count, bytes);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t count) override {
        if (!is_writable()) return -1;
        return ::send(socket_, bytes, count, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

    // Sends the status of a request that could not be read in time or in size.
    void reportFault() {
        const auto status = std::exchange(fault_, std::nullopt);
        if (!status) return;
        const auto reason = *status == Reply::kRequestTimeout ? "Request Timeout" : "Request Header Fields Too Large";
        const auto text =
            fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                        int(*status), reason, kBytesType, Wire::kRefusal.size(), Wire::kRefusal);
        for (std::string_view rest = text; !rest.empty();) {
            const auto sent = write(rest.data(), rest.size());
            if (sent <= 0) return;
            rest.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

private:
    // When the request is due, at the pace that it must keep.
    Clock::time_point dueTime() const {
        if (!isHeadWhole_) return std::min(deadline_, headDeadline_);
        const auto bodyTime = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(bodyBytes_) / kLeastBodyBytesPerSecond));
        return std::min(deadline_, headEnd_ + kBodyGrace + bodyTime);
    }

    Clock::duration timeToWait() const {
        return std::clamp<Clock::duration>(dueTime() - Clock::now(), Clock::duration::zero(), quietTime_);
    }

    bool waitFor(short events, Clock::duration time) const {
        pollfd entry{.fd = socket_, .events = events};
        return ::poll(&entry, 1, static_cast<int>(std::chrono::ceil<milliseconds>(time).count())) > 0;
    }

    // False at the end of the stream, or with a fault when the request took too long.
    bool fill() {
        if (fault_) return false;
        if (!waitFor(POLLIN, timeToWait())) {
            fault_ = Reply::kRequestTimeout;
            return false;
        }
        ssize_t count = 0;
        do count = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        while (count < 0 && errno == EINTR);
        begin_ = 0;
        end_ = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        return end_ > 0;
    }

    void takeHeadByte(char byte) {
        lastFour_ = (lastFour_ << 8) | static_cast<unsigned char>(byte);
        isHeadWhole_ = lastFour_ == 0x0d0a0d0a;  // "\r\n\r\n"
        if (++headBytes_ > kMostHeadBytes && !isHeadWhole_) fault_ = Reply::kHeadTooLarge;
    }

    template <class Describe>
    void describe(Describe describe, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (describe(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        ip = addressOf(address);
        port = portOf(address);
    }

    socket_t socket_;
    Clock::time_point deadline_;
    Clock::time_point headDeadline_;
    Clock::time_point headEnd_;
    std::size_t bodyBytes_ = 0;
    milliseconds quietTime_;  // The longest wait for the next bytes.
    milliseconds writeTime_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t headBytes_ = 0;
    std::uint32_t lastFour_ = 0;
    bool isHeadWhole_ = false;
    std::optional<Reply::Status> fault_;
};

// Ends a connection so that the client reads the whole reply: it learns that no more comes, and what it still sends
// is taken for a while.
void closeGently(socket_t socket) {
    ::shutdown(socket, SHUT_WR);
    const auto end = Clock::now() + kLingerTime;
    std::array<char, 4096> ignored{};
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        pollfd entry{.fd = socket, .events = POLLIN};
        const auto wait = std::chrono::ceil<milliseconds>(end - now).count();
        if (::poll(&entry, 1, static_cast<int>(wait)) <= 0 || ::recv(socket, ignored.data(), ignored.size(), 0) <= 0)
            break;
    }
    ::close(socket);
}

}  // namespace

// The library's server, with its reading of a request given a deadline and a bound. One request per connection: an
// idle connection would hold a thread, and hold up stopping.
class Listener final : public httplib::Server {
public:
    explicit Listener(std::chrono::seconds requestTime) : requestTime_(requestTime) {}

    // The library listens with a queue of 5, which resets connections when a few hundred clients come at once. Asked
    // again, the system takes a longer one.
    void lengthenQueue() const {
        if (listening_ != INVALID_SOCKET) ::listen(listening_, kListenQueue);
    }
    void setSocketOptions(socket_t socket) {
        ::Server::setSocketOptions(socket);
        listening_ = socket;
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto seconds = [](time_t whole, time_t micro) { return milliseconds(whole * 1000 + micro / 1000); };
        Connection connection(socket, Clock::now() + requestTime_, seconds(read_timeout_sec_, read_timeout_usec_),
                              seconds(write_timeout_sec_, write_timeout_usec_));
        bool isClosed = false;
        const bool isAnswered = process_request(connection, true, isClosed, nullptr);
        connection.reportFault();
        closeGently(socket);
        return isAnswered;
    }

    std::chrono::seconds requestTime_;
    socket_t listening_ = INVALID_SOCKET;
};

HttpFront::HttpFront(Answer answer, Limits limits) : http_(std::make_unique<Listener>(limits.requestTime)) {
    const auto maxBodyBytes = limits.maxBodyBytes;
    http_->new_task_queue = [] { return new Workers(kWorkerCount); };
    http_->set_socket_options([listener = http_.get()](socket_t socket) { listener->setSocketOptions(socket); })
        .set_tcp_nodelay(true)
        .set_payload_max_length(maxBodyBytes);

    http_->set_pre_routing_handler([maxBodyBytes](const httplib::Request& request, httplib::Response& response) {
        const auto fault = lengthFault(request, maxBodyBytes);
        if (!fault) return httplib::Server::HandlerResponse::Unhandled;
        send(Reply::error(*fault), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    http_->Get(kAnyPath, [answer](const httplib::Request& request, httplib::Response& response) {
        send(answer(startCall(request)), response);
    });
    http_->Post(kAnyPath, [answer, maxBodyBytes](const httplib::Request& request, httplib::Response& response,
                                                 const httplib::ContentReader& read) {
        const auto most = mostBodyBytes(request, maxBodyBytes);
        // The library hands out the raw bytes only of a body that it doesn't know to be multipart.
        const auto contentType = request.get_header_value("Content-Type");
        const_cast<httplib::Request&>(request).headers.erase("Content-Type");

        // Room for the whole body at once: grown bit by bit, it would take up to three times its size.
        std::string body;
        if (!isChunked(request)) body.reserve(bodyLength(request).value_or(0));
        const bool isWhole =
            read([&](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= most; });
        if (body.size() > most || response.status == Reply::kTooLarge)
            return send(Reply::error(Reply::kTooLarge), response);

        auto call = startCall(request);
        const auto status = isWhole ? readBody(contentType, std::move(body), call) : Reply::kBadRequest;
        send(status == Reply::kOk ? answer(call) : Reply::error(status), response);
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
    http_->lengthenQueue();

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the loop runs would be lost.
    while (!http_->is_running()) std::this_thread::yield();
    return port;
}

}  // namespace Server
