// The screens of reading, discovery, friends and comments, the shop, crowdfunding, the profile and the teachers, each
// open while a damaged copy of what it reads arrives: the replies that it gets from the built world, also to what a
// child does there (a chat opened, a comment or a report sent), chat events with a peer's words, book texts and
// picture books.
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <ranges>

#include "engine/files/Files.h"
#include "fuzz/Fuzzer.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "screens/reading/ReadLayer.h"
#include "screens/shop/PropGrant.h"
#include "screens/shop/PropPicture.h"
#include "screens/social/WriteCommentLayer.h"
#include "server/store/Zip.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/Layers.h"
#include "ui/MyEditBox.h"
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

// A peer's words as they may come: very long, in one word or many, not UTF-8, with control characters, emoji, or none.
const std::string kPeerTexts[] = {
    std::string(5000, 'w'),
    [] {
        std::string words;
        for (int word = 0; word < 600; ++word) words += "puddle ";
        return words;
    }(),
    "\xff\xfe\xc0\xaf broken \xe5\xb0",
    "\xed\xa0\x80\xf4\x90\x80\x80",
    std::string("before\0after", 12),
    "\x01\x1b[31m\t\r\n\b\x7f\u202e",
    "\U0001F431\U0001F436 \U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F3F3\uFE0F\u200D\U0001F308",
    "",
};

// Chat events of every kind, sent to the user, as the friends screens and the talks take them.
std::vector<Arrival> chatEvents(const std::string& uid) {
    using enum FriendEventType;
    const FriendEvent base{
        .userida = uid, .useridbName = "Ann", .useridbScore = 3, .useridbLevel = 2, .sendTime = "2027-03-03 12:00:00"};
    std::vector<FriendEvent> events;
    const auto event = [&](const char* sender, FriendEventType type, std::string msg1, std::string msg2,
                           std::string msg3) {
        FriendEvent event = base;
        // Each its own, so that a poll of them brings as many messages.
        event.msgId = fmt::format("{}", 7 + events.size());
        event.useridb = sender;
        event.type = type;
        event.msg1 = std::move(msg1);
        event.msg2 = std::move(msg2);
        event.msg3 = std::move(msg3);
        return event;
    };
    // From a friend, and from the teacher whose talk the registry opens.
    const auto add = [&](FriendEventType type, const std::string& msg1, const std::string& msg2,
                         const std::string& msg3) {
        for (const char* sender : {"ann", "willow"}) events.push_back(event(sender, type, msg1, msg2, msg3));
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
    // The friend's words as a text, as an emoticon's name and as her own name.
    for (const auto& text : kPeerTexts) {
        events.push_back(event("ann", Chat, text, "0", ""));
        events.push_back(event("ann", Chat, text, "2", ""));
        events.push_back(event("ann", Chat, "Hi", "0", ""));
        events.back().useridbName = text;
    }
    std::vector<Arrival> arrivals;
    for (const char* tag : {"getFriendEvent", "getInviteEvent"}) {
        arrivals.push_back({Arrival::Route::Row, tag, "", Wire::toJson(events)});
        for (const auto& event : events)
            arrivals.push_back({Arrival::Route::Row, tag, "", Wire::toJson(std::vector{event})});
    }
    return arrivals;
}

// A screen as the fuzz visits it: opened by its registered name, and then what a child does there before the reply
// comes, such as opening a chat or sending a comment. Its name stands first in a case.
struct Visit {
    std::string name;
    std::string screen = name;
    std::function<void()> then;
    // Requests that the server answers as done and keeps nothing of, so that the world stays as it was: a comment
    // kept would lengthen every list of the user's comments.
    std::vector<std::string> onlyAnswered;

    bool isOnlyAnswered(const Server::Call& call) const { return std::ranges::count(onlyAnswered, call.method()) > 0; }
};

MyEditBox* editBoxIn(Node* root) {
    if (auto* box = dynamic_cast<MyEditBox*>(root)) return box;
    for (Node* child : root->getChildren())
        if (auto* box = editBoxIn(child)) return box;
    return nullptr;
}

// A tab's words as the tabs down the side show them, one letter below the other.
std::string downwards(const std::string& words) {
    std::string lines;
    for (const char letter : words) {
        const bool startsLetter = (static_cast<unsigned char>(letter) & 0xC0) != 0x80;
        if (startsLetter && !lines.empty()) lines += '\n';
        lines += letter;
    }
    return lines;
}

class ScreenFuzz : public UiTest {
protected:
    ScreenFuzz() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        UserInfo::getInstance()->isFirstLogin = false;
        UserInfo::getInstance()->isStartGaussDone = true;
    }

    // Over the hub, or in place of it for a scene, with what it asked for delivered, also a little later; and then
    // what the visit does there, with what that asks for delivered too.
    void open(const Visit& visit) {
        ScreenRegistry::find("StartScene")->open();
        director->step();
        ScreenRegistry::find(visit.screen)->open();
        const auto settle = [&] {
            for (int round = 0; round < 3; ++round) {
                director->advance(0.4f);
                deliverResults();
            }
        };
        settle();
        if (visit.then) {
            visit.then();
            settle();
        }
        director->step();
    }

    // A tap on what shows these words or this picture, when it shows: a damaged reply may have taken it away.
    void tapIfShown(const std::string& what) {
        if (const Node* node = findShown(what)) tap(node->getWorldBox().center());
        director->advance(0.4f);
    }

    static std::vector<Visit> visitsOf(const std::vector<std::string>& screens) {
        std::vector<Visit> visits;
        for (const auto& screen : screens) visits.push_back({screen});
        return visits;
    }

    // What each screen gets while it opens, and the chat events for those that chat.
    std::vector<std::string> seedsOf(const std::vector<Visit>& visits) {
        std::mutex mutex;
        std::vector<Arrival> arrivals;
        std::vector<std::string> seeds;
        for (const auto& visit : visits) {
            const ScreenEntry* screen = ScreenRegistry::find(visit.screen);
            EXPECT_TRUE(screen) << visit.screen;
            if (!screen) continue;
            server_.intercept([&](const Server::Call& call, const std::function<Server::Reply()>& answer) {
                Server::Reply reply = visit.isOnlyAnswered(call) ? Server::Reply::done() : answer().finished();
                const std::scoped_lock lock(mutex);
                arrivals.push_back({Arrival::Route::Server, call.method(), reply.fileName, reply.body});
                return reply;
            });
            open(visit);
            const std::scoped_lock lock(mutex);
            for (const auto& arrival : arrivals) seeds.push_back(caseOf(visit.name, arrival));
            for (const auto& arrival : chatEvents(UserInfo::getInstance()->uid))
                seeds.push_back(caseOf(visit.name, arrival));
            arrivals.clear();
        }
        server_.behaveNormally();
        fmt::print("{} seeds\n", seeds.size());
        return seeds;
    }

    void fuzzScreens(const std::string& name, const std::vector<std::string>& screens) {
        fuzzVisits(name, visitsOf(screens));
    }

    // `extraSeeds` are cases of replies that the built world does not give.
    void fuzzVisits(const std::string& name, const std::vector<Visit>& visits,
                    const std::vector<std::string>& extraSeeds = {}) {
        auto seeds = seedsOf(visits);
        seeds.insert(seeds.end(), extraSeeds.begin(), extraSeeds.end());
        fuzz(name, seeds, [&](const std::string& input) {
            const auto parsed = parseCase(input);
            if (!parsed) return;
            const auto& [visitName, arrival] = *parsed;
            const auto visit = std::ranges::find(visits, visitName, &Visit::name);
            if (visit == visits.end() || visit->screen == "StartScene") return;
            // By value: a call may still be on its way when the next input comes.
            server_.intercept(
                [arrival, visit = *visit](const Server::Call& call, const std::function<Server::Reply()>& answer) {
                    if (arrival.route == Arrival::Route::Server && call.method() == arrival.name)
                        return Server::Reply{.body = arrival.body, .fileName = arrival.fileName};
                    return visit.isOnlyAnswered(call) ? Server::Reply::done() : answer();
                });
            open(*visit);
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
    auto screens = ScreenRegistry::ofFeature("reading");
    screens.emplace_back("DownloadLayer");
    fuzzScreens("reading", screens);
}

TEST_F(ScreenFuzz, Discovery) {
    fuzzScreens("discovery", ScreenRegistry::ofFeature("discovery"));
}

// The friends screen also with a chat open on a friend, the mailbox, and the comment screens: the lists, a comment
// sent on a story's page and a report sent from the comments screen.
TEST_F(ScreenFuzz, Social) {
    for (const char* sheet : {"start/start.plist", "game/game.plist", "friend/friend.plist", "email/email.plist",
                              "comment/comment.plist", "ranklist/rank.plist", "choose/choose.plist"})
        SpriteFrameCache::addSheet(sheet);
    const std::string uid = UserInfo::getInstance()->uid;
    NetworkUtil* network = NetworkUtil::getInstance();
    network->saveUser({{.uid = "ann", .name = "Ann"}});
    network->friendAdd({.userida = "ann", .useridb = uid, .result = UserNexus::Result::Asked});
    network->friendAdd({.userida = uid, .useridb = "ann", .result = UserNexus::Result::Accepted});
    deliverResults();
    // Of the user's own story on the device, and of the user herself, from Ann; and the user's own.
    const Record::StoryInfo own{.uid = uid, .storyId = "mine", .storyName = "Sea", .type = StoryType::Picture};
    ASSERT_TRUE(MySqlite::user()->insertStoryInfo(own));
    const Record::StoryInfo sample = ScreenRegistry::sampleStory();
    const std::vector<Record::CommentInfo> received{{.commentId = "c1",
                                                     .content = "What a deep sea!",
                                                     .createTime = "2027-03-03 12:00:00",
                                                     .sendUid = "ann",
                                                     .sendName = "Ann",
                                                     .receiveStoryId = own.storyId,
                                                     .receiveStoryUid = uid},
                                                    {.commentId = "c2",
                                                     .content = "A kind helper.",
                                                     .createTime = "2027-03-02 12:00:00",
                                                     .sendUid = "ann",
                                                     .sendName = "Ann",
                                                     .receiveCommentUid = uid,
                                                     .type = CommentType::Rating,
                                                     .starNum = 5},
                                                    {.commentId = "c3",
                                                     .content = "Spam",
                                                     .createTime = "2027-03-01 12:00:00",
                                                     .sendUid = "ann",
                                                     .sendName = "Ann",
                                                     .receiveStoryId = own.storyId,
                                                     .receiveStoryUid = uid,
                                                     .tipoffStatus = 1,
                                                     .tipoffDesc = "Spam:none"}};
    const std::vector<Record::CommentInfo> sent{{.commentId = "c4",
                                                 .content = "I like the owl.",
                                                 .createTime = "2027-03-03 12:00:00",
                                                 .sendUid = uid,
                                                 .receiveStoryId = sample.storyId,
                                                 .receiveStoryUid = sample.uid},
                                                {.commentId = "c5",
                                                 .content = "Thank you!",
                                                 .createTime = "2027-03-02 12:00:00",
                                                 .sendUid = uid,
                                                 .receiveName = "Ms Willow",
                                                 .receiveCommentUid = "willow",
                                                 .type = CommentType::Rating,
                                                 .starNum = 4}};
    const std::vector<std::string> commentLists{
        caseOf("CommentLayer", {Arrival::Route::Server, "getCommentByStoryUid", "", Wire::toJson(received)}),
        caseOf("CommentLayer", {Arrival::Route::Server, "getCommentBySendUid", "", Wire::toJson(sent)}),
        caseOf("CommentReport", {Arrival::Route::Row, "getCommentListByStoryUid", "", Wire::toJson(received)})};

    const Visit friendChat{"FriendChat", "FriendLayer", [&] {
                               // Each poll's messages come new.
                               device.runOnUserDatabase("delete from t_chat");
                               tapIfShown("chatbtn01.png");
                           }};
    const Visit writeComment{.name = "WriteComment",
                             .screen = "StoryDetailPopup",
                             .then =
                                 [&] {
                                     showLayer(WriteCommentLayer::create(sample.storyId, sample.uid));
                                     director->step();
                                     if (auto* box = editBoxIn(runningScene())) box->setText("A brave little owl.");
                                     tapIfShown(Text::submit);
                                 },
                             .onlyAnswered = {"comment"}};
    // The first comment written to the user, reported with the first reason.
    const Visit report{"CommentReport", "CommentLayer", [&] {
                           feedReply("getCommentListByStoryUid", Wire::toJson(received));
                           tapIfShown(downwards(Text::tabCommentsReceived));
                           tapIfShown(Text::report);
                           tapIfShown(Text::ok);
                           director->advance(1);
                           tapIfShown(Text::ok);
                       }};
    fuzzVisits("social", {{"FriendLayer"}, friendChat, {"EmailLayer"}, {"CommentLayer"}, writeComment, report},
               commentLists);
}

TEST_F(ScreenFuzz, Shop) {
    fuzzScreens("shop", ScreenRegistry::ofFeature("shop"));
}

TEST_F(ScreenFuzz, Crowdfunding) {
    fuzzScreens("crowdfunding", ScreenRegistry::ofFeature("crowdfunding"));
}

TEST_F(ScreenFuzz, Profile) {
    fuzzScreens("profile", ScreenRegistry::ofFeature("profile"));
}

TEST_F(ScreenFuzz, Teachers) {
    fuzzScreens("teachers", ScreenRegistry::ofFeature("teachers"));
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
        if (auto* reader = ReadLayer::create(isText ? text : pictures)) showLayer(reader);
        director->step();
        turnPages();
        EXPECT_TRUE(runningScene());
    });
}

// The shop's goods as the built world sells them: what each grants once paid for, and its picture on a plate.
TEST_F(ScreenFuzz, Goods) {
    std::vector<std::string> seeds;
    for (const auto& seed : seedsOf(visitsOf({"ShopLayer"}))) {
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
