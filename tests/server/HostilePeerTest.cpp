// What a slow, lying or greedy client does to the server, spoken byte by byte over a socket of its own.
#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <thread>

#include "server/ServerTest.h"
#include "server/methods/Methods.h"

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;
using ServerHostile = ServerTest;

namespace {

// Far longer than any answer that is due takes, even on a loaded machine.
constexpr auto kPatience = 30s;
constexpr char kFormHead[] =
    "POST /StoryServer/StoryService HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n";

class Peer {
public:
    explicit Peer(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Peer() { ::close(socket_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // False when the server ended the connection first.
    bool say(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // One byte every `pause`, until all are sent, `stop` is set or the server says something or hangs up. True
    // when the server did.
    bool trickle(std::string_view bytes, std::chrono::milliseconds pause, const std::atomic<bool>& stop = false) {
        for (const auto deadline = Clock::now() + 2 * kPatience; !bytes.empty() && Clock::now() < deadline;) {
            if (stop || hasHeard() || !say(bytes.substr(0, 1))) break;
            bytes.remove_prefix(1);
            std::this_thread::sleep_for(pause);
        }
        return hasHeard();
    }

    bool hasHeard() const {
        pollfd entry{.fd = socket_, .events = POLLIN};
        return ::poll(&entry, 1, 0) > 0;
    }

    // Everything until the server hangs up, or until patience runs out.
    std::string reply() {
        std::string bytes;
        std::array<char, 4096> buffer{};
        for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
            pollfd entry{.fd = socket_, .events = POLLIN};
            if (::poll(&entry, 1, 100) == 0) continue;
            const auto count = ::recv(socket_, buffer.data(), buffer.size(), 0);
            if (count <= 0) break;
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

private:
    int socket_;
};

// 0 when the reply has no status line.
int statusOf(const std::string& reply) {
    return reply.starts_with("HTTP/1.1 ") ? Server::parseNumber(reply.substr(9, 3)).value_or(0) : 0;
}

std::string askPatiently(int port, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(kPatience);
    const auto result = client.Post("/StoryServer/StoryService", body, "application/x-www-form-urlencoded");
    return result ? result->body : "no reply";
}

long statusValue(const char* name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) return std::stol(line.substr(std::strlen(name)));
    }
    return -1;
}

}  // namespace

TEST_F(ServerHostile, AnswersAQuickCallWhileSlowClientsHang) {
    constexpr int kSlowClients = 12;  // More than there ever were threads for calls.
    std::atomic<bool> isOver = false;
    std::atomic<int> started = 0;
    std::atomic<int> answeredEarly = 0;
    {
        std::vector<std::jthread> clients;
        for (int index = 0; index < kSlowClients; ++index) {
            clients.emplace_back([&, index] {
                Peer peer(port);
                // Half of them are slow with their head, the others with their body.
                const bool isSlowHead = index % 2 == 0;
                const auto head =
                    kFormHead + "X-Padding: "s + std::string(600, 'p') + "\r\nContent-Length: 1000\r\n\r\n";
                const auto body = "method=checkNet&a=" + std::string(982, 'b');
                peer.say(isSlowHead ? head.substr(0, 20) : head);
                ++started;
                if (peer.trickle(isSlowHead ? head.substr(20) : body, 100ms, isOver)) ++answeredEarly;
            });
        }
        for (const auto deadline = Clock::now() + kPatience; started < kSlowClients && Clock::now() < deadline;)
            std::this_thread::sleep_for(10ms);

        EXPECT_EQ(askPatiently(port, "method=checkNet"), "A");
        isOver = true;
    }
    EXPECT_EQ(answeredEarly, 0);
}

TEST_F(ServerHostile, CutsOffARequestThatTakesTooLong) {
    const TempFolder folder;
    StoryServer strict({.dataFolder = folder.path(), .worldFolder = "", .requestSeconds = 1});
    ASSERT_TRUE(strict.start());
    const auto head = kFormHead + "Content-Length: 40\r\n\r\n"s;
    // What is sent at once, and what then comes a byte at a time: far more slowly than the server waits for.
    const std::pair<std::string, std::string> cases[] = {
        {"", head + "method=checkNet"},
        {head, "method=checkNet&a=" + std::string(22, 'b')},
        {head.substr(0, 30), ""},
    };
    for (const auto& [atOnce, slowly] : cases) {
        SCOPED_TRACE(atOnce + slowly);
        Peer peer(strict.port());
        peer.say(atOnce);
        peer.trickle(slowly, 100ms);
        const auto reply = peer.reply();
        EXPECT_EQ(statusOf(reply), 408);
        EXPECT_TRUE(reply.ends_with("\r\n\r\n-1")) << reply;
    }
    EXPECT_EQ(askPatiently(strict.port(), "method=checkNet"), "A");
}

// The request may take a minute, but a client that trickles holds a thread only for a few seconds.
TEST_F(ServerHostile, CutsOffASlowClientLongBeforeTheRequestsDeadline) {
    const auto head = kFormHead + "Content-Length: 1000\r\n\r\n"s;
    const std::pair<std::string, std::string> cases[] = {
        {"", head},
        {head, "method=checkNet&a=" + std::string(982, 'b')},
    };
    std::vector<std::jthread> peers;
    for (const auto& [atOnce, slowly] : cases) {
        peers.emplace_back([&, atOnce, slowly] {
            Peer peer(port);
            const auto start = Clock::now();
            peer.say(atOnce);
            peer.trickle(slowly, 100ms);
            EXPECT_EQ(statusOf(peer.reply()), 408) << atOnce;
            EXPECT_LT(Clock::now() - start, kPatience) << atOnce;
        });
    }
}

TEST_F(ServerHostile, RefusesALengthThatIsNoneOrLiesAtOnce) {
    const std::pair<std::string, int> cases[] = {
        {"Content-Length: -5\r\n", 400},
        {"Content-Length: +15\r\n", 400},
        {"Content-Length: 15 \r\nContent-Length: 15\r\n", 400},
        {"Content-Length: 0x0f\r\n", 400},
        {"Content-Length: 99999999999999999999999\r\n", 413},
        {"Content-Length: " + std::to_string(257 << 20) + "\r\n", 413},
        {"Content-Length: " + std::to_string((8 << 20) + 1) + "\r\n", 413},  // A form carries no files.
        {"", 411},
    };
    for (const auto& [length, status] : cases) {
        SCOPED_TRACE(length);
        Peer peer(port);
        // The peer keeps the connection open, as a client waiting for its reply does.
        peer.say(kFormHead + length + "\r\nmethod=checkNet");
        const auto reply = peer.reply();
        EXPECT_EQ(statusOf(reply), status);
        EXPECT_TRUE(reply.ends_with("\r\n\r\n-1")) << reply;
    }

    // A head without end is cut off at a sane size, not read until memory runs out.
    Peer endless(port);
    endless.say(kFormHead);
    for (int line = 0; line < 2000 && endless.say("X-Filler: " + std::string(100, 'x') + "\r\n"); ++line) {
    }
    EXPECT_EQ(statusOf(endless.reply()), 431);
}

TEST_F(ServerHostile, BuildsBigRepliesWithoutHoldingUpOthers) {
    upload("headData", "ann.png", "picture");
    upload("audioData", "owl.mp3", "sound");
    std::binary_semaphore building(0), mayFinish(0);
    server.intercept([&](const Server::Call& call, const std::function<Server::Reply()>& carryOut) {
        auto reply = carryOut();
        if (reply.finish && call.method() != "getNetTime") {
            reply.finish = [&, finish = reply.finish] {
                building.release();
                mayFinish.acquire();
                return finish();
            };
        }
        return reply;
    });
    // Each of them reads or packs files, which can take seconds.
    const std::pair<std::string, std::function<Response()>> cases[] = {
        {"getHeadZip", [&] { return post(kUserService, "method=getHeadZip"); }},
        {"getHead", [&] { return post(kUserService, "method=getHead&uid=ann.png"); }},
        {"getAudio", [&] { return get(kStoryService + "?method=getAudio&fileName=owl.mp3"s); }},
        {"update", [&] { return get("/update/version.manifest"); }},
    };
    for (const auto& [name, ask] : cases) {
        SCOPED_TRACE(name);
        Response big;
        std::jthread asker([&] { big = ask(); });
        ASSERT_TRUE(building.try_acquire_for(kPatience)) << "the reply was made while others waited";

        EXPECT_THAT(askPatiently(port, "method=getNetTime"), testing::MatchesRegex("[0-9]{4}-.*"));
        EXPECT_TRUE(server.tryToOperate({"users"}).succeeded);
        mayFinish.release();
        asker.join();
        EXPECT_EQ(big.status, 200);
        EXPECT_NE(big.body, "-1");
    }
}

TEST_F(ServerHostile, RefusesAHeadPictureTooBigForTheArchiveOfAllHeads) {
    EXPECT_EQ(upload("headData", "ann.png", std::string(Server::kMostHeadBytes, 'p')).body, "1");
    EXPECT_EQ(upload("headData", "bob.png", std::string(Server::kMostHeadBytes + 1, 'p')).body, "-1");
    EXPECT_TRUE(askUsers("getHead", {{"uid", "bob.png"}}) == "-1");
    EXPECT_EQ(askUsers("getHead", {{"uid", "ann.png"}}).size(), Server::kMostHeadBytes);
}

// A client that sends the body from a small buffer, so that the process's growth is the server's.
TEST_F(ServerHostile, TakesAnUploadInLittleMoreThanItsSize) {
    constexpr std::size_t kChunk = 1 << 20;
    constexpr std::size_t kFileBytes = 64 * kChunk;
    const TempFolder folder;
    StoryServer plain({.dataFolder = folder.path(), .worldFolder = ""});
    ASSERT_TRUE(plain.start());
    const auto sendUpload = [&](std::size_t chunks) {
        const std::string opening =
            "--B\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\nuploadHead\r\n"
            "--B\r\nContent-Disposition: form-data; name=\"audioData\"; filename=\"big.mp3\"\r\n\r\n";
        const std::string closing = "\r\n--B--";
        Peer peer(plain.port());
        peer.say(
            fmt::format("POST /StoryServer/UploadService HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                        "multipart/form-data; boundary=B\r\nContent-Length: {}\r\n\r\n",
                        opening.size() + chunks * kChunk + closing.size()));
        peer.say(opening);
        const std::string chunk(kChunk, 's');
        for (std::size_t count = 0; count < chunks && peer.say(chunk); ++count) {
        }
        peer.say(closing);
        return peer.reply();
    };
    ASSERT_TRUE(sendUpload(1).ends_with("\r\n\r\n1"));  // Whatever a first call sets up is not counted.

    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from here.
    const long before = statusValue("VmRSS:");
    EXPECT_TRUE(sendUpload(kFileBytes / kChunk).ends_with("\r\n\r\n1"));
    const long growth = (statusValue("VmHWM:") - before) << 10;
    EXPECT_LT(growth, kFileBytes * 3 / 2) << "the peak grew by " << (growth >> 20) << " MiB";
    EXPECT_EQ(std::filesystem::file_size(folder.path() + "media/big.mp3"), kFileBytes);
}
