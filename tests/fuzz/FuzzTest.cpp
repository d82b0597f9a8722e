// Everything that comes from outside: replies, layouts, archives, skeletons, manifests and the server's requests.
#include <filesystem>

#include "engine/files/Files.h"
#include "engine/net/Manifest.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fuzz/Fuzzer.h"
#include "items/StoryPages.h"
#include "model/LocalFileLayout.h"
#include "protocol/Request.h"
#include "server/methods/Methods.h"
#include "server/store/Zip.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"

using namespace Record;

namespace {

// Every text is "ann" and every number 1, so that the records refer to each other.
template <class Kind>
std::string sample() {
    Kind record;
    // Each field's own type picks its branch at compile time. A bool becomes true and an enum its
    // value 1; a field of another type keeps its default.
    forEachField(record, []<class Value>(const char*, Value& value) {
        if constexpr (std::is_same_v<Value, std::string>) value = "ann";
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) value = static_cast<Value>(1);
        if constexpr (std::is_same_v<Value, std::vector<int>>) value = {1, 22};
    });
    return Wire::toJson(record);
}

// By the form field that each travels in.
const std::map<std::string, std::string>& samples() {
    // Built on the first call and kept for the run, so the returned reference stays valid. Each
    // key is the form field under which requestSeeds() sends the record; Replies uses the records
    // alone.
    static const std::map<std::string, std::string> all{{"browseInfo", sample<BrowseStoryInfo>()},
                                                        {"buyInfo", sample<BuyStoryInfo>()},
                                                        {"commentInfo", sample<CommentInfo>()},
                                                        {"event", sample<FriendEvent>()},
                                                        {"fundsInfo", sample<FundsInfo>()},
                                                        {"inviteStr", sample<InviteTeacherInfo>()},
                                                        {"orderInfo", sample<OrderInfo>()},
                                                        {"crowdInfo", sample<CrowdfundingStrInfo>()},
                                                        {"rewardInfo", sample<RewardInfo>()},
                                                        {"shopInfo", sample<ShopPropInfo>()},
                                                        {"signInfo", sample<SignInInfo>()},
                                                        {"storyInfo", sample<StoryInfo>()},
                                                        {"crowdSInfo", sample<CrowdfundingSupportInfo>()},
                                                        {"upInfo", sample<UpInfo>()},
                                                        {"nexus", sample<UserNexus>()}};
    return all;
}

// Lists only the folder's direct children. A set, because the order of a directory listing is
// unspecified and Archives compares two of them.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// GoogleTest builds the fixture once per test, not once per input, so the signed-in visitor and
// the copied database are shared by all inputs of a test, and what one input changes there the
// next one meets.
class Fuzz : public UiTest {
protected:
    Fuzz() {
        TestDatabases::signInVisitor();
        MySqlite::copyData("res.sqlite");
    }
};

TEST_F(Fuzz, Replies) {
    const TestServer server(TestServer::World::Empty);
    const NetworkSession network(server.address());
    // Beside the records stand a bare number, a word, a time, a list and a header line, since the
    // input is also fed as the reply's header below.
    std::vector<std::string> seeds{"1", "A", "2027-03-03 12:00:00", "[1,2]", "filename=ann_1.mp3\r\n"};
    for (const auto& record : {sample<UserData>(), sample<PrizeInfo>(), sample<ReadStoryInfo>(), sample<PropInfo>()})
        seeds.insert(seeds.end(), {record, "[" + record + "]"});
    for (const auto& [field, record] : samples()) seeds.insert(seeds.end(), {record, "[" + record + "]"});

    fuzz("replies", seeds, [&](const std::string& input) {
        // The damage is done before the encryption, so a row that decrypts gets the damaged text
        // itself and not the noise that damaged ciphertext would give.
        const auto secret = encrypted(input);
        for (const ReplyRow* row : NetworkUtil::getInstance()->replies().rows()) {
            feedReply(row->tag(), input, input);
            feedReply(row->tag(), secret);
        }
        director->step();
    });
}

TEST_F(Fuzz, Layouts) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::packageFolder() + "item"))
        if (entry.path().extension() == ".plist") SpriteFrameCache::addSheet(entry.path().string());
    const StoryInfo story{.type = StoryType::Picture};
    const auto catalogue = Global::itemInfoSourceOf(story);
    const std::vector<std::string> seeds{
        "12,640,300,3,100/331,2500,420,5,80,lazy/10001,960,250,Hello",
        "340,100,200,1,150/112,900,700,2,25/225,5,5,3,100/356,7,8,4,100,sad",
        "86,1,1,1,100/57,1900,10,2,100/330,3000,900,3,100/352,800,300,4,50/10002,1,1,小猫"};
    fuzz("layouts", seeds, [&](const std::string& input) {
        // The remainder varies this argument from 0 to 2 by the input alone, so a kept input takes
        // the same path again: 11 bytes give 2, 12 bytes give 0.
        Global::analyzeStoryInfo(scene, input, 1, true, catalogue, static_cast<int>(input.size() % 3), story.type, "");
        Global::analyzeStoryInfo(scene, input, 1, false, catalogue, 0, StoryType::PictureBook, input);
        director->advance(0.2f);
        // Without this the nodes of earlier inputs would pile up in the scene.
        scene->removeAllChildren();
    });
}

TEST_F(Fuzz, Archives) {
    const auto archive = LocalFileLayout::bookArchive("book");
    const auto folder = LocalFileLayout::bookFolder("book");
    const auto shelf = device.folder() + LocalFileLayout::kBookFolder;
    Files::createFolder(shelf);
    // Taken after the shelf is created, so that the shelf itself counts as present.
    const auto before = entriesOf(device.folder());
    const std::vector<std::string> seeds{*Server::zip({{"a.txt", "1"}, {"item/item1.png", std::string(900, '7')}}),
                                         *Server::zip({{"aa/bb/c", "1"}, {"../up", "2"}, {"d/", ""}})};
    fuzz("archives", seeds, [&](const std::string& input) {
        ASSERT_TRUE(Files::write(archive, input));
        const bool isUnpacked = MySqlite::unReadZip(archive, folder);
        // The result must match the disk: a refused archive leaves no half-filled folder, and an
        // accepted one leaves its folder.
        EXPECT_EQ(Files::isFolder(folder), isUnpacked);
        Files::remove(folder);
        // Only the unpacked folder was removed above, so whatever else an input leaves directly in
        // the device folder or on the shelf fails here, such as a file from an entry like ../up.
        EXPECT_EQ(entriesOf(device.folder()), before);
        EXPECT_TRUE(entriesOf(shelf).empty());
    });
}

TEST_F(Fuzz, Skeletons) {
    const auto json = device.folder() + "cat.json";
    // Only the JSON is damaged; the atlas is the packaged one. With a single seed, the pieces that
    // the mutator splices in come from this same JSON.
    fuzz("skeletons", {Files::read("item/item340/item340.json")}, [&](const std::string& input) {
        ASSERT_TRUE(Files::write(json, input));
        auto* cat =
            scene->add(SkeletonAnimation::createWithData(SkeletonData::load(json, "item/item340/item340.atlas")));
        // A damaged file may have lost these animations, so the calls below can also meet names
        // that the skeleton lacks.
        cat->setMix("move", "jump", 0.2f);
        cat->setAnimation(0, "move", true);
        cat->addAnimation(0, "jump", true);
        director->advance(2);
        cat->getBoundingBox();
        cat->removeFromParent();
    });
}

TEST_F(Fuzz, Manifests) {
    const std::string seed = R"({"version":"1.10","packageUrl":"/f/","remoteManifestUrl":"/m","assets":{"a/b.xml":)"
                             R"({"sha256":")" +
                             std::string(64, 'a') + R"(","size":12}}})";
    const auto sound = Manifest::parse(seed);
    ASSERT_TRUE(sound);
    fuzz("manifests", {seed}, [&](const std::string& input) {
        const auto manifest = Manifest::parse(input);
        if (!manifest) return;
        // Two versions cannot each be newer than the other; equal ones are newer in neither
        // direction, which passes.
        EXPECT_FALSE(manifest->isNewerThan(*sound) && sound->isNewerThan(*manifest));
        // The name is joined and normalised as text, without touching the disk: a/../b.xml gives
        // /res/b.xml and passes, while ../b.xml gives /b.xml and fails.
        for (const auto& [name, asset] : manifest->assets)
            EXPECT_TRUE(std::filesystem::path("/res/" + name).lexically_normal().string().starts_with("/res/")) << name;
    });
}

std::vector<std::string> requestSeeds() {
    using namespace Server;
    // One set of fields goes with every method, whether or not the method reads them all. It
    // starts with & because it follows method=NAME.
    std::string fields =
        "&uid=ann&byUid=ann&storyId=ann&commentId=ann&crowdfundingId=ann&inviteId=ann&msgId=ann&name=a"
        "&fileName=ann_1&startPos=0&type=1&tags=1,2&isShow=1&mark=1&money=1&count=1&flag=1&status=1"
        "&prizeId=1&readId=1&tipoffStatus=1";
    for (const auto& [field, record] : samples()) fields += "&" + field + "=" + record;
    std::vector<std::string> seeds;
    for (const auto methods :
         {userMethods(), storyMethods(), storyListMethods(), fileMethods(), feedbackMethods(), friendMethods(),
          teacherMethods(), shopMethods(), crowdfundingMethods(), activityMethods()}) {
        for (const auto& method : methods) {
            seeds.push_back(fmt::format("method={}{}", method.name, fields));
            // An upload method gets a second seed as a multipart form, whose boundary B must match
            // the header that Requests adds.
            if (method.service != Server::Service::Upload) continue;
            seeds.push_back(fmt::format(
                "--B\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\n{}\r\n--B\r\n"
                "Content-Disposition: form-data; name=\"audioData\"; filename=\"ann_1.mp3\"\r\n\r\n1\r\n--B--",
                method.name));
        }
    }
    // Added last, so the reversal below puts it first. As fuzz() tries the seeds in their order,
    // the later ones, which name ann, come after her record was sent.
    seeds.push_back("--B\r\nContent-Disposition: form-data; name=\"encData\"; filename=\"ann_enc\"\r\n\r\n" +
                    encrypted(sample<UserData>()) + "\r\n--B--");
    std::ranges::reverse(seeds);  // The user comes first.
    return seeds;
}

TEST_F(Fuzz, Requests) {
    const TestServer server;
    const NetworkSession network(server.address());
    fuzz("requests", requestSeeds(), [&](const std::string& input) {
        for (const auto service : {Service::Story, Service::User, Service::Upload}) {
            HttpRequest request{.url = Request::address(service), .body = input};
            // A seed that starts with a dash is a multipart form. A mutation that loses the first
            // dash goes out without this header.
            if (input.starts_with('-')) request.headers = {"Content-Type: multipart/form-data; boundary=B"};
            request.onResponse = [](const HttpResponse& response) {
                EXPECT_TRUE(response.succeeded) << response.error;
                // A refusal such as 404 passes; a broken exchange or a status from 500 up fails
                // the input.
                EXPECT_LT(response.status, 500);
            };
            HttpClient::send(request);
        }
        deliverResults();
    });
}

}  // namespace
