/*
 * Runs the HTTP client, the downloader and the asset manager against a server in the same process.
 * Requests do their work in the background, and their callbacks run when the main thread runs what
 * was posted to it, so a test first sends, then delivers, then checks. Requests to "/held" hang
 * until the gate is opened, which lets a test fix the order of events without relying on timing.
 * The asset tests build on the same server: they publish manifests and files through it and start
 * a new manager for each update.
 */
#include <gmock/gmock.h>
#include <openssl/sha.h>

#include <filesystem>
#include <future>
#include <span>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/net/AssetManager.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Code = AssetEvent::Code;

// Order matters at both ends of this fixture. The routes are in place before the server starts,
// and the gate comes before the future that is taken from it. The server is declared after the
// future and the files that its handlers read, so it's destroyed before them.
class NetTest : public testing::Test {
protected:
    NetTest() {
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_header("Content-Disposition", "attachment;filename=a.mp3");
            response.body = request.body;
        });
        server.Post("/held", [this](const Request&, Response&) { opened.wait(); });
        server.Get("/held", [this](const Request&, Response&) { opened.wait(); });
        server.Get("/cut", [](const Request&, Response& response) {
            // Promises 1000 bytes, sends 4 and then gives up, so the client has a response that
            // began well but never became whole.
            response.set_content_provider(1000, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        server.Get("/files/(.*)", [this](const Request& request, Response& response) {
            // The capture is what follows "/files/" in the path. The handler reads the map on a
            // thread of the server, so the tests change it only between deliveries.
            const auto file = files.find(request.matches[1]);
            // The casts to void give both branches one type: one assigns a number, the other a
            // string.
            file == files.end() ? void(response.status = 404) : void(response.body = file->second);
        });
        address = server.start();
    }
    ~NetTest() override {
        // First the client is shut down, so that no reply calls back into a fixture that is going
        // away. Then the gate opens, because a handler still waiting in "/held" would keep the
        // server from stopping.
        HttpClient::shutDown(0);
        gate.reset();
    }

    HttpRequest post(const std::string& url, const std::string& tag, const std::string& body = "") {
        // A path is completed with the server's address, and anything else, even an empty text, is
        // passed on as it stands. The callback holds the fixture's pointer, so it mustn't outlive
        // the test.
        return {.url = url.starts_with('/') ? address + url : url,
                .headers = {"Content-Type: application/octet-stream"},
                .body = body,
                .tag = tag,
                .onResponse = [this](const HttpResponse& response) {
                    tags.push_back(response.tag);
                    replies.push_back(response);
                }};
    }

    // "/held" answers once the gate is gone.
    std::optional<std::promise<void>> gate{std::in_place};
    // Destroying the promise without a value makes the shared state ready with an error. wait()
    // returns normally then; get() would throw. The future is shared so that several handlers can
    // wait for the one gate.
    std::shared_future<void> opened = gate->get_future();
    std::map<std::string, std::string> files;
    LoopbackServer server;
    std::string address;
    std::vector<std::string> tags;
    std::vector<HttpResponse> replies;
    TempFolder folder;
};

TEST_F(NetTest, BinaryBodyComesBackWithItsRawHeaderAndProgress) {
    // The length of 3 keeps the zero byte and the "b" behind it; without it the text would end
    // after the "a".
    const std::string body = std::string("a\0b", 3) + std::string(2'000'000, 'x');
    auto request = post("/echo", "upload", body);
    std::int64_t sent = 0;
    request.onSendProgress = [&](std::int64_t done, std::int64_t) { sent = done; };
    HttpClient::send(request);
    // Waiting must not run any callback: the reply is there, yet the list stays empty until
    // runPosted.
    ASSERT_TRUE(MainThread::waitForPendingWork(30));
    EXPECT_THAT(replies, IsEmpty());

    MainThread::runPosted();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 200);
    // Compared as a truth value, so that a failure doesn't print two bodies of two million bytes.
    EXPECT_TRUE(replies[0].body == body);
    EXPECT_THAT(replies[0].header, HasSubstr("filename=a.mp3\r\n"));
    EXPECT_EQ(sent, std::ssize(body));
}

TEST_F(NetTest, QueueKeepsItsOrderWhileImmediateRequestsPass) {
    HttpClient::send(post("/held", "first"));
    HttpClient::send(post("/echo", "second"));
    HttpClient::sendImmediate(post("/echo", "immediate"));
    // The gate stays shut until a reply is in. With "first" held, and "second" queued behind it,
    // that reply can only be the immediate one.
    while (tags.empty()) {
        MainThread::waitForPendingWork(0.01f);
        MainThread::runPosted();
    }
    gate.reset();
    deliverResults();
    EXPECT_THAT(tags, ElementsAre("immediate", "first", "second"));
}

TEST_F(NetTest, OnlyAFailedTransferIsAFailure) {
    ASSERT_TRUE(Files::write(folder.path() + "secret", "secret"));
    // An unknown path, a port with no listener, a scheme other than HTTP and an empty address. The
    // first gets an answer, so its 404 is a success with a status; the other three get none and
    // must carry an error and an empty body.
    for (const std::string& url : {std::string("/nowhere"), std::string("http://127.0.0.1:1/"),
                                   "file://" + folder.path() + "secret", std::string()}) {
        auto request = post(url, url);
        request.method = HttpRequest::Method::Get;
        HttpClient::send(request);
    }
    deliverResults();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_TRUE(replies[0].succeeded);
    EXPECT_EQ(replies[0].status, 404);
    for (const auto& reply : std::span(replies).subspan(1)) {
        EXPECT_FALSE(reply.succeeded) << reply.tag;
        EXPECT_NE(reply.error, "");
        EXPECT_EQ(reply.body, "");
    }
}

TEST_F(NetTest, ShutDownDropsEveryReplyAndLeavesTheClientUsable) {
    HttpClient::send(post("/echo", "answered"));
    // The reply has arrived but its callback hasn't run, so shutDown has to drop a finished reply
    // as well as a hanging request and a waiting one.
    MainThread::waitForPendingWork(30);
    HttpClient::send(post("/held", "hanging"));
    HttpClient::send(post("/echo", "waiting"));
    HttpClient::shutDown(0.05f);
    HttpClient::send(post("/echo", "later"));
    deliverResults();
    EXPECT_THAT(tags, ElementsAre("later"));
}

TEST_F(NetTest, DownloadGetsItsNameOnlyWhenItIsWhole) {
    files["book"] = std::string(300'000, 'b');
    // One task at a time makes the order of the four results certain.
    Downloader downloader({.maxTasks = 1});
    std::int64_t sum = 0;
    downloader.onTaskProgress = [&](const DownloadTask& task, auto step, auto, auto) {
        // The unwritable download fetches the same book, so its steps are kept out of the sum.
        if (task.identifier == "book") sum += step;
    };
    downloader.onFileTaskSuccess = [&](const DownloadTask& task) { tags.push_back("got " + task.identifier); };
    downloader.onTaskError = [&](const DownloadTask& task, auto...) { tags.push_back("lost " + task.identifier); };
    downloader.createDownloadFileTask(address + "/files/book", folder.path() + "new/book", "book");
    downloader.createDownloadFileTask(address + "/files/absent", folder.path() + "absent", "absent");
    downloader.createDownloadFileTask(address + "/cut", folder.path() + "cut", "cut");
    // "/dev/null" isn't a folder, so nothing can be created beneath it. The transfer itself could
    // succeed; the place to store it can't.
    downloader.createDownloadFileTask(address + "/files/book", "/dev/null/book", "unwritable");
    deliverResults();

    EXPECT_THAT(tags, ElementsAre("got book", "lost absent", "lost cut", "lost unwritable"));
    EXPECT_EQ(sum, 300'000);
    EXPECT_TRUE(Files::read(folder.path() + "new/book") == files["book"]);
    // Neither the final name nor the temporary one may be left by a failed download, and the
    // finished one must have given up its temporary name.
    for (const char* name : {"new/book.tmp", "absent", "absent.tmp", "cut", "cut.tmp"})
        EXPECT_FALSE(Files::exists(folder.path() + name)) << name;
}

TEST_F(NetTest, DownloaderMayBeDestroyedInsideItsCallback) {
    files["book"] = "text";
    auto downloader = std::make_unique<Downloader>(Downloader::Settings{});
    // The note lives in the callback itself and is read after the downloader is gone, so the
    // callback must be kept alive until it returns. Forty characters are more than a string
    // usually holds inline, so a freed note would be freed heap memory.
    downloader->onTaskProgress = [&, note = std::string(40, 'n')](auto...) {
        downloader.reset();
        tags.push_back(note);
    };
    downloader->onFileTaskSuccess = [](auto) { ADD_FAILURE(); };
    downloader->onTaskError = [](auto...) { ADD_FAILURE(); };
    // Still hanging when the downloader goes, so a running task is dropped along with the one that
    // reports progress.
    downloader->createDownloadFileTask(address + "/held", folder.path() + "held");
    downloader->createDownloadFileTask(address + "/files/book", folder.path() + "book");
    while (downloader) MainThread::runPosted();
    deliverResults();
    EXPECT_EQ(tags.size(), 1u);
}

// Each case publishes a version on the server, or a broken one, and then calls update(). The
// package starts at version 1.9 with a single asset, and the storage folder carries over from one
// update to the next within a test.
class AssetManagerTest : public NetTest {
protected:
    using Assets = std::map<std::string, std::string>;

    AssetManagerTest() { package("1.9"); }

    static std::string manifest(const std::string& version, const Assets& assets) {
        std::vector<std::string> entries;
        for (const auto& [name, bytes] : assets) {
            std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
            SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
            // Each byte of the digest becomes two hex digits, and doubled braces stand for single
            // ones in the output.
            entries.push_back(
                fmt::format(R"("{}": {{"sha256": "{:02x}", "size": {}}})", name, fmt::join(digest, ""), bytes.size()));
        }
        return fmt::format(R"({{"version": "{}", "packageUrl": "/files/", "remoteVersionUrl": "/files/version",
                                "remoteManifestUrl": "/files/manifest", "assets": {{{}}}}})",
                           version, fmt::join(entries, ","));
    }

    void package(const std::string& version) {
        EXPECT_TRUE(Files::write(packaged, manifest(version, {{"same", "1"}})));
    }

    void publish(const std::string& version, const Assets& assets) {
        // The assignment drops what was published before, so an asset left out of the new version
        // is gone from the server too. The version answer is a manifest without assets.
        files = assets;
        files["version"] = manifest(version, {});
        files["manifest"] = manifest(version, assets);
    }

    // As a new start of the app would. Gives the last event.
    Code update() {
        // The old manager is destroyed first, so the new one knows only what lies in the packaged
        // manifest and in the storage.
        manager.emplace(packaged, storage, address);
        manager->onEvent = [this](const AssetEvent& event) {
            last = event.code;
            // Progress under an identifier that begins with '@' is left out, so the fraction
            // speaks of the assets alone.
            if (event.code == Code::Progress && !event.assetId.starts_with('@')) fraction = event.fraction;
        };
        manager->update();
        deliverResults();
        return last;
    }

    const std::string packaged = folder.path() + "packaged.manifest";
    const std::string storage = folder.path() + "res/";
    std::optional<AssetManager> manager;
    Code last{};
    float fraction = 0;
};

TEST_F(AssetManagerTest, FetchesWhatChangedOnceAndYieldsToANewerPackage) {
    // As numbers, 1.10 is newer than 1.9, though as text it would come first. The space and the
    // '#' test the escaping of addresses: a bare '#' would begin a fragment and cut the name
    // short.
    publish("1.10", {{"same", "1"}, {"ui/a b#.png", "picture"}, {"old", "2"}});
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_EQ(fraction, 1);
    EXPECT_EQ(Files::read(storage + "ui/a b#.png"), "picture");
    // The package holds the same bytes under this name, so there was nothing to fetch.
    EXPECT_FALSE(Files::exists(storage + "same"));
    EXPECT_EQ(update(), Code::AlreadyUpToDate);

    publish("1.11", {{"ui/a b#.png", "picture"}});
    // Without the short version answer, the update has to get by with the full manifest.
    files.erase("version");
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_FALSE(Files::exists(storage + "old"));

    package("2");
    EXPECT_EQ(update(), Code::AlreadyUpToDate);
    // The package is now newer than the stored 1.11, so the stored files must not hide those of
    // the package.
    EXPECT_FALSE(Files::exists(storage + "ui/a b#.png"));
}

TEST_F(AssetManagerTest, NothingIsUsedUntilEveryFileMatchesItsDigest) {
    publish("2", {{"sql.txt", "good"}, {"desc.xml", "texts"}});
    // As long as "good", so the size agrees and only the digest can tell the two apart.
    files["sql.txt"] = "evil";
    EXPECT_EQ(update(), Code::UpdateFailed);
    EXPECT_TRUE(std::filesystem::is_empty(storage));

    // The second file is no longer on the server. The retry can succeed only if it keeps the copy
    // of desc.xml that already passed and asks for sql.txt alone.
    files = {{"sql.txt", "good"}};
    manager->downloadFailedAssets();
    deliverResults();
    EXPECT_EQ(last, Code::UpdateFinished);
    EXPECT_EQ(Files::read(storage + "sql.txt") + Files::read(storage + "desc.xml"), "goodtexts");
}

TEST_F(AssetManagerTest, RefusesBadManifests) {
    // Nothing has been published yet, so the manifest itself is answered with 404.
    EXPECT_EQ(update(), Code::ManifestDownloadFailed);
    for (const auto& bad :
         {manifest("2", {{"../out", "x"}}), manifest("2", {{"/tmp/out", "x"}}), manifest("2", {{"a/../../out", "x"}}),
          std::string("<html>"), std::string(R"({"version": "2", "assets": {"a": {"size": 1}}})")}) {
        files["manifest"] = bad;
        EXPECT_EQ(update(), Code::ManifestUnreadable) << bad;
    }
    Files::remove(packaged);
    EXPECT_EQ(update(), Code::NoLocalManifest);
    EXPECT_FALSE(manager->isLocalManifestLoaded());
}

}  // namespace
