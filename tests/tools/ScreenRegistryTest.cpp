// A screen added for the test, with one registration and no other line, and taken away after it: the driver's `open`
// opens it, the bad-reply test feeds it, the monkey lists it, and the tour's check misses it until it shows.
#include <gmock/gmock.h>

#include "driver/Runner.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "driver/monkey/Monkey.h"
#include "screens/shop/GiftLayer.h"
#include "support/ScreenReplies.h"
#include "support/TempFolder.h"
#include "ui/Kit.h"

using namespace testing;

namespace {

class ProbeLayer : public Layer {
public:
    ProbeLayer() { add(makeLabel("Probe", kBodyStyle), kWinCenter); }
};

// What REGISTER_SCREEN would enter, for as long as the test runs.
class WithProbe {
public:
    WithProbe() {
        ScreenRegistry::add(
            {.name = "ProbeLayer", .open = [] { showAs<GiftLayer>(new ProbeLayer); }, .type = &typeid(ProbeLayer)});
    }
    ~WithProbe() { ScreenRegistry::remove("ProbeLayer"); }
};

class ProbeInTheDriver : public Test, public WithProbe {
protected:
    void run(const std::string& line) {
        runLine(session, variables, {.place = "test", .source = line, .words = splitLine(line, "test")});
    }

    // The line of the report that begins so, without its beginning.
    static std::string reportLine(const std::string& report, const std::string& start) {
        const auto begin = report.find(start);
        if (begin == std::string::npos) return {};
        const auto end = report.find('\n', begin);
        return report.substr(begin + start.size(), end - begin - start.size());
    }

    TempFolder folder;
    Session session{folder.path(), "device"};
    std::map<std::string, std::string> variables;
};

class ProbeFedBadReplies : public ScreenRepliesTest, public WithProbe {};

}  // namespace

TEST_F(ProbeInTheDriver, OpensIsMissedByTheTourCheckUntilItShowsAndIsReportedByTheMonkey) {
    session.watchScreens();
    run("stage");
    run("open StartScene");
    EXPECT_THAT(session.screensSeen().unseen(), Contains("ProbeLayer"));
    {
        Monkey monkey(session, 1);
        monkey.play(3);
        const auto report = monkey.report();
        EXPECT_THAT(reportLine(report, "screens not reached: "), HasSubstr("ProbeLayer"));
        EXPECT_THAT(reportLine(report, "screens reached: "), Not(HasSubstr("ProbeLayer")));
    }

    run("open StartScene");
    run("open ProbeLayer");
    run("expect \"<ProbeLayer> > Probe\"");
    EXPECT_THAT(session.screensSeen().unseen(), Not(Contains("ProbeLayer")));
    Monkey monkey(session, 1);
    monkey.play(3);
    const auto report = monkey.report();
    EXPECT_THAT(reportLine(report, "screens reached: "), HasSubstr("ProbeLayer"));
    EXPECT_THAT(reportLine(report, "screens not reached: "), Not(HasSubstr("ProbeLayer")));
}

TEST_F(ProbeFedBadReplies, OnTheHub) {
    feedEveryBadReply(*ScreenRegistry::find("ProbeLayer"));
}
