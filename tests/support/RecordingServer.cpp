/*
 * Runs a bare socket server on one thread: the loop accepts a connection, serve reads a request,
 * stores it and replies, and the loop closes the connection. Connections are handled one after
 * another, each for a single request. The mutex guards the stored requests and the reply, which
 * the test's thread reads and sets meanwhile.
 */
#include "support/RecordingServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

bool receiveMore(int connection, std::string& bytes) {
    char buffer[16384];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
}

// The name is matched with exactly this spelling, and without it the body counts as empty. stoul
// stops at the line's end, so "Content-Length: 12\r\n" gives 12.
std::size_t contentLength(const std::string& head) {
    constexpr std::string_view kName = "Content-Length: ";
    const std::size_t position = head.find(kName);
    return position == std::string::npos ? 0 : std::stoul(head.substr(position + kName.size()));
}

}  // namespace

RecordingServer::RecordingServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, which lets the system pick a free one. getsockname then writes the chosen
    // port back into local.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* name = reinterpret_cast<sockaddr*>(&local);
    if (bind(socket_, name, size) != 0 || listen(socket_, SOMAXCONN) != 0 || getsockname(socket_, name, &size) != 0) {
        std::perror("RecordingServer");
        std::abort();
    }
    address_ = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    thread_ = std::thread([this] {
        for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection))
            serve(connection);
    });
}

RecordingServer::~RecordingServer() {
    // The shutdown makes the waiting accept fail, which ends the loop. The socket is closed only
    // after the join, so the thread never uses a closed descriptor.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

void RecordingServer::answerWith(std::string body, int status) {
    const std::scoped_lock lock(mutex_);
    body_ = std::move(body);
    status_ = status;
}

std::vector<RecordingServer::Request> RecordingServer::takeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

void RecordingServer::serve(int connection) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    std::string bytes;
    while (bytes.find(kEndOfHead) == std::string::npos) {
        if (!receiveMore(connection, bytes)) return;
    }
    // A read may bring part of the body along with the head, so whatever follows the blank line
    // already belongs to the body.
    const std::size_t bodyStart = bytes.find(kEndOfHead) + kEndOfHead.size();
    Request request{bytes.substr(0, bodyStart), bytes.substr(bodyStart)};
    while (request.body.size() < contentLength(request.head)) {
        if (!receiveMore(connection, request.body)) return;
    }

    const std::scoped_lock lock(mutex_);
    // Stored before the reply is sent: once the client has its answer, takeRequests finds the
    // request.
    requests_.push_back(std::move(request));
    const std::string reply = fmt::format("HTTP/1.1 {} Set\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                          status_, body_.size(), body_);
    // MSG_NOSIGNAL keeps a client that has hung up from ending the test program with SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}
