// The screens of reading, discovery, friends, the shop, crowdfunding, the profile and the teachers, each open while a
// damaged copy of what it reads arrives: the replies that it gets from the built world, chat events, book texts and
// picture books.
#include <fmt/format.h>

#include <mutex>
#include <ranges>

#include "engine/files/Files.h"
#include "fuzz/Fuzzer.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "screens/reading/ReadLayer.h"
#include "screens/shop/PropGrant.h"
#include "screens/shop/PropPicture.h"
#include "server/store/Zip.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/Layers.h"
#include "ui/ScreenRegistry.h"

namespace {

// A reply that the server gives to a method of its own, or that the client's row of a tag hears.
struct Arrival {
    enum class Route { Server, Row };
    Route route = Route::Server;
    std::string name;      // The method or the tag.
    std::string fileName;  // For a download.
    std::string body;
};

// An input is "SCREEN server METHOD FILENAME\nBODY" or "SCREEN row TAG FILENAME\nBODY": the screen opens afresh over
// the built world, whose server gives that method this reply, or the reply comes to the row once the screen is open.
std::string caseOf(const std::string& screen, const Arrival& arrival) {
    return fmt::format("{} {} {} {}\n{}", screen, arrival.route == Arrival::Route::Server ? "server" : "row",
                       arrival.name, arrival.fileName, arrival.body);
}

std::optional<std::pair<std::string, Arrival>> parseCase(const std::string& input) {
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string::npos) return std::nullopt;
    std::vector<std::string> words;
    for (const auto word : std::views::split(std::string_view(input).substr(0, lineEnd), ' '))
        words.emplace_back(word.begin(), word.end());
    if (words.size() != 4 || (words[1] != "server" && words[1] != "row")) return std::nullopt;
    const auto route = words[1] == "server" ? Arrival::Route::Server : Arrival::Route::Row;
    return std::pair{words[0], Arrival{route, words[2], words[3], input.substr(lineEnd + 1)}};
}

// Chat events of every kind, sent to the user, as the friends screens and the talks take them.
std::vector<Arrival> chatEvents(const std::string& uid) {
    using enum FriendEventType;
    const FriendEvent base{.msgId = "7",
                           .userida = uid,
                           .useridbName = "Ann",
                           .useridbScore = 3,
                           .useridbLevel = 2,
                           .sendTime = "2027-03-03 12:00:00"};
    std::vector<FriendEvent> events;
    // From a friend, and from the teacher whose talk the registry opens.
    const auto add = [&](FriendEventType type, std::string msg1, std::string msg2, std::string msg3) {
        for (const char* sender : {"ann", "willow"}) {
            FriendEvent event = base;
            event.useridb = sender;
            event.type = type;
            event.msg1 = msg1;
            event.msg2 = msg2;
            event.msg3 = msg3;
            events.push_back(event);
        }
    };
    add(Chat, "Hello, shall we read?", "0", "");
    add(Chat, "chat_ann_1", "1", "4");
    add(Chat, "emoticon3.png", "2", "");
    add(TalkStarted, "1", "The cat goes fishing", "1");
    add(TalkFinished, "1", "", "1");
    add(SystemMessage, "The shop opens at nine.", "", "");
    add(StoryPublished, "A new story", "", "");
    add(Request, "", "", "");
    add(Accepted, "", "", "");
    std::vector<Arrival> arrivals;
    for (const char* tag : {"getFriendEvent", "getInviteEvent"}) {
        arrivals.push_back({Arrival::Route::Row, tag, "", Wire::toJson(events)});
        for (const auto& event : events)
            arrivals.push_back({Arrival::Route::Row, tag, "", Wire::toJson(std::vector{event})});
    }
    return arrivals;
}

class ScreenFuzz : public UiTest {
protected:
    ScreenFuzz() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        UserInfo::getInstance()->isFirstLogin = false;
        UserInfo::getInstance()->isStartGaussDone = true;
    }

    // Over the hub, or in place of it for a scene, with what it asked for delivered, also a little later.
    void open(const ScreenEntry& screen) {
        ScreenRegistry::find("StartScene")->open();
        director->step();
        screen.open();
        for (int round = 0; round < 3; ++round) {
            director->advance(0.4f);
            deliverResults();
        }
        director->step();
    }

    // What each screen gets while it opens, and the chat events for those that chat.
    std::vector<std::string> seedsOf(const std::vector<std::string>& screens) {
        std::mutex mutex;
        std::vector<Arrival> arrivals;
        server_.intercept([&](const Server::Call& call, const std::function<Server::Reply()>& answer) {
            Server::Reply reply = answer().finished();
            const std::scoped_lock lock(mutex);
            arrivals.push_back({Arrival::Route::Server, call.method(), reply.fileName, reply.body});
            return reply;
        });
        std::vector<std::string> seeds;
        for (const auto& name : screens) {
            const ScreenEntry* screen = ScreenRegistry::find(name);
            EXPECT_TRUE(screen) << name;
            if (!screen) continue;
            open(*screen);
            const std::scoped_lock lock(mutex);
            for (const auto& arrival : arrivals) seeds.push_back(caseOf(name, arrival));
            for (const auto& arrival : chatEvents(UserInfo::getInstance()->uid)) seeds.push_back(caseOf(name, arrival));
            arrivals.clear();
        }
        server_.behaveNormally();
        fmt::print("{} seeds\n", seeds.size());
        return seeds;
    }

    void fuzzScreens(const std::string& name, const std::vector<std::string>& screens) {
        fuzz(name, seedsOf(screens), [&](const std::string& input) {
            const auto parsed = parseCase(input);
            if (!parsed) return;
            const auto& [screenName, arrival] = *parsed;
            const ScreenEntry* screen = ScreenRegistry::find(screenName);
            if (!screen || screen->name == "StartScene") return;
            if (arrival.route == Arrival::Route::Server) {
                // By value: a call may still be on its way when the next input comes.
                server_.intercept([arrival](const Server::Call& call, const std::function<Server::Reply()>& answer) {
                    if (call.method() != arrival.name) return answer();
                    return Server::Reply{.body = arrival.body, .fileName = arrival.fileName};
                });
            }
            open(*screen);
            server_.behaveNormally();
            if (arrival.route == Arrival::Route::Row) {
                const std::string header =
                    arrival.fileName.empty() ? ""
                                             : "Content-Disposition: attachment; filename=" + arrival.fileName + "\r\n";
                feedReply(arrival.name, arrival.body, header);
            }
            for (int frame = 0; frame < 3; ++frame) director->advance(0.4f);
            deliverResults();
            director->step();
            EXPECT_TRUE(runningScene());
        });
    }

    TestServer server_{TestServer::World::Built};
    NetworkSession session_{server_.address()};
};

TEST_F(ScreenFuzz, Reading) {
    fuzzScreens("reading", {"ChooseReadLayer", "ChooseScoreLayer", "ReviewReadLayer", "ReadLayer", "DownloadLayer"});
}

TEST_F(ScreenFuzz, Discovery) {
    fuzzScreens("discovery", {"BoutiqueListLayer", "ShowGetRewardLayer", "HallOfFameLayer", "CheckStoryLayer",
                              "StoryListLayer", "BoutiqueScene", "Calendar", "ShowUserLayer", "RanklistLayer",
                              "SearchLayer", "RecommendedDailyLayer", "StoryDetailPopup"});
}

TEST_F(ScreenFuzz, Social) {
    fuzzScreens("social", {"FriendLayer", "EmailLayer"});
}

TEST_F(ScreenFuzz, Shop) {
    fuzzScreens("shop", {"ShopLayer", "GiftLayer", "OrderLayer", "RewardLayer", "FundHistoryLayer", "ShowPropLayer"});
}

TEST_F(ScreenFuzz, Crowdfunding) {
    fuzzScreens("crowdfunding",
                {"CrowdfundingLayer", "ShowCrowdfundingLayer", "CrowdfundingAddLayer", "BuyWheatLayer"});
}

TEST_F(ScreenFuzz, Profile) {
    fuzzScreens("profile", {"PersonalInfoLayer", "SignLayer", "CashDialog", "NicknameDialog", "RealNameRegisterLayer",
                            "ModifyPasswordLayer"});
}

TEST_F(ScreenFuzz, Teachers) {
    fuzzScreens("teachers", {"InviteTeacherLayer", "ExpertTalkLayer", "ExpertCommentLayer", "ParentTalkLayer"});
}

// A stored book, read through: "T" and a text book's file as it is, or "P" and a picture book's archive as it came.
TEST_F(ScreenFuzz, Books) {
    const Record::ReadStoryInfo text{.readId = 5, .title = "Puddles", .fileId = "puddles"};
    const Record::ReadStoryInfo pictures{
        .readId = 6, .title = "Pond", .fileId = "pond", .type = ReadStoryType::PictureBookToRead};
    const std::string picture = Files::read("ui/defaulthead.png");
    std::string story = "\xEF\xBB\xBF";
    for (int line = 0; line < 40; ++line) story += "It rained all night, and the frog sang in the puddle.\r\n";
    const std::vector<std::string> seeds{"T" + story, "T\xEF\xBB\xBF小猫去钓鱼。\n\n\n第一天她什么也没钓到。",
                                         "P" + *Server::zip({{"1.png", picture},
                                                             {"1.txt", "The pond was still."},
                                                             {"2.png", picture},
                                                             {"2.txt", story},
                                                             {"3.png", picture}})};
    Files::createFolder(device.folder() + LocalFileLayout::kBookFolder);
    const auto turnPages = [&] {
        for (int spread = 0; spread < 4; ++spread) {
            drag({1500, 540}, {300, 540});
            director->advance(1);
        }
    };
    fuzz("books", seeds, [&](const std::string& input) {
        if (input.empty()) return;
        ScreenRegistry::find("StartScene")->open();
        director->step();
        Files::remove(LocalFileLayout::bookText(text.fileId));
        Files::remove(LocalFileLayout::bookFolder(pictures.fileId));
        const bool isText = input[0] == 'T';
        if (isText) {
            ASSERT_TRUE(Files::write(LocalFileLayout::bookText(text.fileId), input.substr(1)));
        } else {
            feedReply("getReadZip", input.substr(1), "Content-Disposition: attachment; filename=pond.txt\r\n");
            if (!Files::isFolder(LocalFileLayout::bookFolder(pictures.fileId))) return;
        }
        if (auto* reader = ReadLayer::create(isText ? text : pictures)) showLayer(reader, LayerTag::Read);
        director->step();
        turnPages();
        EXPECT_TRUE(runningScene());
    });
}

// The shop's goods as the built world sells them: what each grants once paid for, and its picture on a plate.
TEST_F(ScreenFuzz, Goods) {
    std::vector<std::string> seeds;
    for (const auto& seed : seedsOf({"ShopLayer"})) {
        const auto parsed = parseCase(seed);
        if (!parsed || parsed->second.name != "getPropList") continue;
        for (const auto& good :
             Wire::parseList<Record::PropInfo>(parsed->second.body).value_or(std::vector<Record::PropInfo>{}))
            seeds.push_back(Wire::toJson(good));
    }
    ASSERT_FALSE(seeds.empty());
    const auto lookUp = [](int itemId) { return MySqlite::catalogue()->getItemInfoById(itemId); };
    fuzz("goods", seeds, [&](const std::string& input) {
        const auto good = Wire::parseRecord<Record::PropInfo>(input);
        if (!good) return;
        Wallet::Change change;
        PropGrant::add(change, *good, "2027-03-03 12:00:00");
        (void)Wallet::apply(change);
        auto* plate = runningScene()->add(makeSprite("shophalo02.png"), {});
        const Record::ReadStoryInfo book{.readId = 5, .title = input, .fileId = "puddles"};
        PropPicture::add(plate, *good, &book, lookUp);
        PropPicture::add(plate, *good, nullptr, lookUp);
        director->step();
        plate->removeFromParent();
    });
}

}  // namespace
