// Long lists: Mia has a hundred friends, a hundred messages from one of them, a hundred orders, and the ranking holds a
// hundred stories. Each list opens in its screen and is swiped to its end and back (lists.drive).
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Bench.h"
#include "Stage.h"
#include "driver/Command.h"
#include "engine/net/HttpClient.h"
#include "model/Cipher.h"
#include "protocol/Form.h"
#include "protocol/MultipartForm.h"
#include "protocol/replies/Readers.h"
#include "protocol/wire/FriendEvent.h"
#include "protocol/wire/Json.h"
#include "server/StoryServer.h"

namespace {

constexpr int kRows = 100;
const std::string kUid = "test_mia";
// Mia's friend who writes to her.
constexpr int kWriter = 0;
// In the week of the driver's clock, which stands at Wednesday noon, so that every tab of the orders holds them all.
constexpr std::string_view kOrderDay = "2027-03-0{} {:02}:{:02}:00";
constexpr int kOrderDays = 3;
constexpr std::string_view kLayout =
    "1,400,500,0,120/4,700,300,1,100/340,900,300,2,100/331,1400,300,3,100/341,2900,300,4,100/10001,960,900,Hello";
constexpr int kBackgrounds = 8;

constexpr std::array<std::string_view, 10> kKinds{"Sunny", "Brave", "Tiny",   "Happy",  "Quiet",
                                                  "Lucky", "Jolly", "Clever", "Sleepy", "Bouncy"};
constexpr std::array<std::string_view, 10> kAnimals{"Otter",  "Badger", "Hedgehog", "Robin", "Squirrel",
                                                    "Beaver", "Rabbit", "Mole",     "Duck",  "Frog"};
// Short and long, as children write, and now and then an emoticon. Every sixth message says its number instead, and so
// does the last, so that a script can tell where a swipe has come.
constexpr std::array<std::string_view, 5> kSayings{
    "Did you see my new story about the moon?",
    "look04",
    "I made a dragon that flies over the castle and a princess who rides it to the sea, and then they eat cake.",
    "Shall we make one together?",
    "look09",
};
constexpr int kNumberedEvery = 6;

std::string palUid(int number) {
    return fmt::format("pal{:03}", number);
}

std::string palName(int number) {
    return fmt::format("{} {}", kKinds[number / 10 % 10], kAnimals[number % 10]);
}

// Requests to the session's server through the app's own HTTP client, which sends them one at a time in order.
class Seeder {
    // Of a request, in a failure.
    static constexpr std::size_t kShownBytes = 200;

public:
    explicit Seeder(Session& session) : session_(session) {}

    void post(std::string_view service, const Form& form) { send(service, form.body(), {}); }

    void saveUser(const UserInfo::UserData& user) {
        const MultipartForm form;
        const std::string bytes = Global::genEncryptFile(Wire::toJson(user));
        send("UserService", form.bodyWith({"encData", Global::userRecordFileName(), "application/octet-stream", bytes}),
             {form.header()});
    }

    void operate(const std::vector<std::string>& words) {
        if (!session_.server().operate(words).succeeded) fail("the operator cannot {}", words.front());
    }

    // Every answer, once all have come. It fails when the server refused one.
    std::vector<std::string> finish() {
        while (answered_ < static_cast<int>(answers_->size())) session_.step();
        for (std::size_t index = 0; index < answers_->size(); ++index) {
            if (!Read::isNoRefusal((*answers_)[index]))
                fail("the server refused request {} of {}: {}", index + 1, answers_->size(), requests_[index]);
        }
        requests_.clear();
        answered_ = 0;
        return std::exchange(*answers_, {});
    }

private:
    void send(std::string_view service, std::string body, std::vector<std::string> headers) {
        const auto index = answers_->size();
        answers_->emplace_back();
        requests_.push_back(body.substr(0, kShownBytes));
        HttpClient::send({.url = fmt::format("{}/StoryServer/{}", session_.server().address(), service),
                          .headers = std::move(headers),
                          .body = std::move(body),
                          .onResponse = [answers = answers_, index, this](const HttpResponse& response) {
                              (*answers)[index] = response.succeeded ? response.body : "-1";
                              ++answered_;
                          }});
    }

    Session& session_;
    std::shared_ptr<std::vector<std::string>> answers_ = std::make_shared<std::vector<std::string>>();
    int answered_ = 0;
    std::vector<std::string> requests_;
};

UserInfo::UserData makePal(int number) {
    UserInfo::UserData pal;
    pal.uid = palUid(number);
    pal.name = palName(number);
    pal.level = 1 + number % 9;
    pal.uploadStoryNum = 1;
    return pal;
}

UserInfo::StoryInfo makeStory(int number) {
    const std::string time = fmt::format("2027-02-{:02} 10:{:02}:00", 1 + number % 28, number % 60);
    return {.uid = palUid(number),
            .name = palName(number),
            .storyId = fmt::format("ranked{:0>26}", number),
            .storyName = fmt::format("{}'s Day", palName(number)),
            .storyBgId = number % kBackgrounds + 1,
            .pageNum = 1,
            .storyInfo = std::string(kLayout),
            .upNum = number % 50,
            .createTime = time,
            .updateTime = time,
            .status = StoryStatus::Waiting,
            .type = StoryType::Picture,
            .recommendStatus = RecommendStatus::Requested};
}

UserInfo::OrderInfo makeOrder(int number) {
    constexpr OrderType kTypes[] = {OrderType::StarCoins, OrderType::Diamonds, OrderType::BookOrProp,
                                    OrderType::Vip,       OrderType::GiftPack, OrderType::Wheat};
    const OrderType type = kTypes[number % std::size(kTypes)];
    return {.orderId = fmt::format("order{:03}", number),
            .uid = kUid,
            .title = fmt::format("Sticker pack {}", number + 1),
            .detail = "1",
            .count = 10 * (number % 5 + 1),
            .money = 100 * (number % 7 + 1),
            .time = fmt::format(kOrderDay, 1 + number % kOrderDays, 8 + number / 10, number % 60),
            .type = type};
}

FriendEvent makeMessage(int number) {
    const bool isNumbered = number % kNumberedEvery == 0 || number == kRows - 1;
    const std::string saying =
        isNumbered ? fmt::format("Message {}", number + 1) : std::string(kSayings[number % kSayings.size()]);
    const bool isEmoticon = saying.starts_with("look");
    return {.msgId = fmt::format("chat{:0>28}", number),
            .userida = kUid,
            .useridb = palUid(kWriter),
            .type = FriendEventType::Chat,
            .msg1 = saying,
            .msg2 = fmt::format("{}", static_cast<int>(isEmoticon ? ChatKind::Emoticon : ChatKind::Text)),
            .msg3 = "0",
            .sendTime = fmt::format("2027-03-03 {:02}:{:02}:00", 8 + number / 60, number % 60)};
}

// The friends are the authors of the ranked stories, which pass and are recommended as they come.
void seedLists(Session& session) {
    Seeder seeder(session);
    for (int number = 0; number < kRows; ++number) seeder.saveUser(makePal(number));
    seeder.finish();
    for (int number = 0; number < kRows; ++number) {
        for (const char* role : {"always-passed", "always-recommended"})
            seeder.operate({"give-role", palUid(number), role});
    }

    for (int number = 0; number < kRows; ++number) {
        // The friend asks, and Mia says yes.
        for (const auto result : {UserNexus::Result::Asked, UserNexus::Result::Accepted}) {
            const UserNexus nexus{.userida = result == UserNexus::Result::Asked ? kUid : palUid(number),
                                  .useridb = result == UserNexus::Result::Asked ? palUid(number) : kUid,
                                  .result = result};
            seeder.post("UserService", Form("friendAdd").add("nexus", Wire::toJson(nexus)));
        }
        seeder.post("StoryService", Form("saveStoryInfo").add("storyInfo", Wire::toJson(makeStory(number))));
        seeder.post("StoryService", Form("order").add("orderInfo", Wire::toJson(makeOrder(number))));
    }
    seeder.finish();

    // The requests that Mia said yes to were answered on another device, so hers has nothing to show of them.
    seeder.post("UserService", Form("getFriendEvent").add("uid", kUid));
    const auto events = Wire::parseList<FriendEvent>(seeder.finish().front()).value_or(std::vector<FriendEvent>());
    if (static_cast<int>(events.size()) != kRows) fail("the friends' requests are {}, not {}", events.size(), kRows);
    for (const auto& event : events) seeder.post("UserService", Form("unUserEvent").add("msgId", event.msgId));
    seeder.finish();

    for (int number = 0; number < kRows; ++number)
        seeder.post("UserService", Form("invitePK").add("event", Wire::toPostedJson(makeMessage(number))));
    seeder.finish();
}

// Mia's WeChat login on a new device, to the quiet hub.
std::vector<std::string> signIn() {
    return Bench::readLines("../../tests/journeys/wechat.steps");
}

// The lists' script, every frame drawn after the start-up; the longest frame in milliseconds. At most 100.
double listsWorst() {
    Bench::Stage stage;
    seedLists(stage.session());
    stage.drawSteps(true);
    stage.run(signIn());
    stage.takeFrames();
    stage.run(Bench::readLines("lists.drive"));
    return Bench::longestFrame(stage.takeFrames());
}

// The same undrawn, so that every test run plays it: 0 once it has played to its end.
double listsPlayed() {
    Bench::Stage stage;
    seedLists(stage.session());
    stage.run(signIn());
    stage.run(Bench::readLines("lists.drive"));
    return 0;
}

// `story_bench --counted lists TEXT`: the frames of the lines of the lists' script that hold TEXT, each in a dump of
// its own that names its line, with the software drawing on the thread that counts. The script ends after the last.
const Bench::CountedRun kCountedLists("lists", [](const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) fail("lists takes the text of the lines to count");
    setenv("LP_NUM_THREADS", "0", 1);
    Bench::Stage stage;
    seedLists(stage.session());
    stage.run(signIn());
    stage.drawSteps(true);
    const auto lines = Bench::readLines("lists.drive");
    const auto isCounted = [&](const std::string& line) { return line.find(arguments[0]) != std::string::npos; };
    const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), isCounted);
    if (last == lines.rend()) fail("no line of the lists' script holds {}", arguments[0]);
    stage.onFrameDrawn = [&](const std::string& line) {
        if (isCounted(line)) CALLGRIND_DUMP_STATS_AT(line.c_str());
    };
    for (auto line = lines.begin(); line != last.base(); ++line) {
        if (isCounted(*line)) {
            CALLGRIND_ZERO_STATS;
            CALLGRIND_START_INSTRUMENTATION;
        }
        stage.run(*line);
        CALLGRIND_STOP_INSTRUMENTATION;
    }
});

const Bench::Figure kListsWorst("frame.lists_worst_ms", listsWorst, 100);
const Bench::Figure kListsPlayed("tour.lists", listsPlayed, 0);

}  // namespace
