// story_server_load [SECONDS] [CLIENTS] [SLOW CLIENTS]: the local server under load, run by hand. A server over a new
// folder with the built world answers CLIENTS clients that each ask one call after another, beside SLOW CLIENTS that
// trickle their requests a byte at a time and start again when they are cut off. Prints the calls made, those lost
// (no whole reply, or a status that is not 200) and the slowest and the 99th percentile reply, and fails when a call
// was lost or the slowest took a second or more. Only 127.0.0.1 is spoken to.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/StoryServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kSlowestAllowed = 1s;

// What an app asks most: small records, lists and a page of a ranking.
const std::vector<std::string> kCalls = {
    "method=checkNet",
    "method=getNetTime",
    "method=getTagList",
    "method=getAllCrowd",
    "method=userTop&type=upNum&startPos=0",
    "method=getDailyStory",
    "method=getPropList",
    "method=getUserById&uid=nobody",
};

struct Tally {
    std::mutex mutex;
    std::vector<double> milliseconds;
    std::atomic<long> lost = 0;
};

void askAgainAndAgain(int port, int index, Clock::time_point end, Tally& tally) {
    std::vector<double> times;
    for (std::size_t call = index; Clock::now() < end; ++call) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(10s);
        client.set_read_timeout(10s);
        const auto start = Clock::now();
        const auto result =
            client.Post("/StoryServer/StoryService", kCalls[call % kCalls.size()], "application/x-www-form-urlencoded");
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result || result->status != 200) {
            ++tally.lost;
            fmt::print(stderr, "lost after {:.0f} ms: {}\n", times.back(),
                       result ? fmt::format("status {}", result->status) : httplib::to_string(result.error()));
        }
    }
    std::scoped_lock lock(tally.mutex);
    tally.milliseconds.insert(tally.milliseconds.end(), times.begin(), times.end());
}

// A client that holds a connection as long as the server lets it, sending a byte now and then.
void trickle(int port, Clock::time_point end) {
    const std::string request =
        "POST /StoryServer/StoryService HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\nmethod=checkNet&a=" +
        std::string(982, 'b');
    while (Clock::now() < end) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            for (const char byte : request) {
                pollfd entry{.fd = socket, .events = POLLIN};
                if (Clock::now() >= end || ::poll(&entry, 1, 0) > 0 || ::send(socket, &byte, 1, MSG_NOSIGNAL) <= 0)
                    break;
                std::this_thread::sleep_for(200ms);
            }
        }
        ::close(socket);
    }
}

int argument(int count, char** arguments, int index, int otherwise) {
    return count > index ? std::atoi(arguments[index]) : otherwise;
}

}  // namespace

int main(int count, char** arguments) {
    const auto seconds = argument(count, arguments, 1, 60);
    const auto clients = argument(count, arguments, 2, 200);
    const auto slowClients = argument(count, arguments, 3, 20);

    std::string folder = std::filesystem::temp_directory_path() / "story-load-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;
    int status = 1;
    {
        StoryServer server({.dataFolder = folder});
        if (!server.start()) return 1;
        Tally tally;
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        {
            std::vector<std::jthread> threads;
            for (int index = 0; index < slowClients; ++index) threads.emplace_back(trickle, server.port(), end);
            for (int index = 0; index < clients; ++index)
                threads.emplace_back(askAgainAndAgain, server.port(), index, end, std::ref(tally));
        }
        auto& times = tally.milliseconds;
        std::ranges::sort(times);
        const auto slowest = times.empty() ? 0 : times.back();
        const auto percentile = times.empty() ? 0 : times[times.size() * 99 / 100];
        fmt::print("calls {}\nlost {}\nslowest_ms {:.1f}\np99_ms {:.1f}\n", times.size(), tally.lost.load(), slowest,
                   percentile);
        status = tally.lost == 0 && !times.empty() &&
                         slowest < std::chrono::duration<double, std::milli>(kSlowestAllowed).count()
                     ? 0
                     : 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
