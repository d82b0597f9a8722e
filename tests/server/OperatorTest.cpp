/*
 * Runs the operator's commands against a test server and checks their effect through what callers
 * then receive: replies, notices and downloaded files. Commands that must fail go through
 * tryToOperate, which hands back the outcome and its text, and the others through operate. The
 * update tests publish a folder, then read the manifests over HTTP or let the app's own
 * AssetManager fetch the update.
 */
#include "engine/files/Files.h"
#include "engine/net/AssetManager.h"
#include "server/ServerTest.h"
#include "support/BackgroundWork.h"

using testing::HasSubstr;
using ServerOperator = ServerTest;

TEST_F(ServerOperator, ABadCommandSaysWhyAndChangesNothing) {
    save(newUser("ann"));
    // Pairs the words of a command with a piece of text that its error must contain, such as the
    // missing id, the allowed roles or the path that can't be read.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "pass-story"},
        {{"dance"}, "pass-story"},
        {{"pass-story"}, "usage: pass-story STORY"},
        {{"users", "all"}, "usage"},
        {{"pass-story", "s9"}, "s9"},
        {{"give-role", "ann", "king"}, "reviewer"},
        {{"set-price", "ann", "cheap"}, "number"},
        {{"post-version", "V2", "/no/such.apk", "New!"}, "such.apk"},
        {{"publish-update", "2", "/no/such"}, "/no/such"},
    };
    for (const auto& [words, reason] : cases) {
        const auto outcome = server.tryToOperate(words);
        EXPECT_FALSE(outcome.succeeded) << reason;
        EXPECT_THAT(outcome.text, HasSubstr(reason));
    }
    // The post-version with a missing package must not have left its notice behind.
    EXPECT_EQ(ask("getActivePrize"), "[]");
}

TEST_F(ServerOperator, AVersionComesWithItsNoticeAndItsPackage) {
    const TempFolder folder;
    ASSERT_TRUE(Files::write(folder.path() + "new.apk", "package"));
    server.operate({"post-notice", "Hello"});
    server.operate({"post-version", "V2.0", folder.path() + "new.apk", "More owls"});

    EXPECT_EQ(ask("getVersion"), "V2.0");
    EXPECT_EQ(get("/softfile/Quillmarch.apk").body, "package");
    const auto notices = list<Record::PrizeInfo>("getActivePrize");
    ASSERT_EQ(notices.size(), 2u);
    // Notices come newest first, so the update, posted second, is at 0 and the plain notice at 1.
    EXPECT_EQ(std::tuple(notices[0].type, notices[0].prizeDesc), std::tuple(PrizeType::Update, "More owls"));
    EXPECT_NE(notices[0].id, notices[1].id);
}

TEST_F(ServerOperator, AnUpdateListsItsFilesAndThoseBeforeWithTheirDigests) {
    // Each round publishes a folder holding only its own file, so ui/2.txt can be in the manifest
    // of version 3 only if the server carries it over.
    for (const auto* version : {"2", "3"}) {
        const TempFolder folder;
        Files::createFolder(folder.path() + "ui");
        ASSERT_TRUE(Files::write(folder.path() + "ui/" + version + ".txt", "abc"));
        server.operate({"publish-update", version, folder.path()});
    }
    EXPECT_THAT(get("/update/version.manifest").body, HasSubstr(R"("version":"3")"));
    // Both files contain "abc", hence the size of 3. The text runs on into the name of the next
    // file, which also checks that they are in order.
    EXPECT_THAT(get("/update/project.manifest").body,
                HasSubstr(R"("ui/2.txt":{"sha256":"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",)"
                          R"("size":3},"ui/3.txt")"));
    EXPECT_EQ(get("/update/files/ui/3.txt").body, "abc");
}

TEST_F(ServerOperator, TheAppIsUpToDateUntilAnUpdateIsPublishedAndThenGetsIt) {
    const TempFolder source, device;
    // Each call makes a new AssetManager over the same device folder, like another start of the
    // app, and returns the last event it reported.
    const auto lastEventOfAnUpdate = [&] {
        AssetManager manager("version/project.manifest", device.path() + "res/", server.address());
        std::optional<AssetEvent::Code> last;
        manager.onEvent = [&](const AssetEvent& event) { last = event.code; };
        manager.update();
        // The results of the background work arrive during this call, so it must come before last
        // is read and while the manager is alive.
        deliverResults();
        return last;
    };
    EXPECT_EQ(lastEventOfAnUpdate(), AssetEvent::Code::AlreadyUpToDate);

    // The space in the name must survive both the manifest and the request for the file.
    ASSERT_TRUE(Files::write(source.path() + "new tale.txt", "Once"));
    server.operate({"publish-update", "2", source.path()});
    EXPECT_EQ(lastEventOfAnUpdate(), AssetEvent::Code::UpdateFinished);
    EXPECT_EQ(Files::read(device.path() + "res/new tale.txt"), "Once");
}
