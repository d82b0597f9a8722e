// Every registered screen, open while every row of the table gets every kind of bad reply.
#include <gmock/gmock.h>

#include "support/ScreenReplies.h"

using namespace testing;

void PrintTo(const ScreenEntry& screen, std::ostream* out) {
    *out << screen.name;
}

namespace {

class ScreenReplies : public ScreenRepliesTest, public WithParamInterface<ScreenEntry> {};

}  // namespace

TEST_P(ScreenReplies, SurviveEveryBadReplyAndStoreNothing) {
    feedEveryBadReply(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, ScreenReplies, ValuesIn(ScreenRegistry::all()),
                         [](const TestParamInfo<ScreenEntry>& info) { return info.param.name; });
