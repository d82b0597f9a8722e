/*
 * Parses small property lists held in strings. One test looks values up by key and child index and
 * expects the caller's fallback where nothing usable is found; the other feeds damaged bodies and
 * expects an empty value and one logged error for each.
 */
#include "engine/files/PropertyList.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

TEST(PropertyList, ReadsNestedValuesAndFallsBackForAbsentOnes) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>frame</key><dict><key>x</key><integer>-2</integer> <key>density</key><real>0.5</real></dict>
        <key>words</key><array><string> a &amp; b </string><string> </string><string/></array>
        <key>loops</key><true/> <key>huge</key><real>1e99</real> <key>none</key><array> </array>
    </dict></plist>)",
                                          "test");
    EXPECT_EQ(list["frame"]["x"].asInt(), -2);
    EXPECT_EQ(list["frame"]["density"].asFloat(), 0.5f);
    EXPECT_EQ(list["frame"].children().at(1).key(), "density");
    const auto& words = list["words"].children();
    // Three entries, since neither the blank string nor the self-closed one is dropped; the
    // indexes below rely on this.
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].asString(), " a & b ");
    EXPECT_EQ(words[1].asString(), " ");
    EXPECT_TRUE(list["loops"].asBool());
    // 1e99 lies far outside the range of an int, so the fallback is answered.
    EXPECT_EQ(list["huge"].asInt(7), 7);
    EXPECT_EQ(list["absent"]["deeper"].asFloat(1), 1);
}

TEST(PropertyList, ADamagedFileGivesOneLineAndAnEmptyValue) {
    std::string deep = "<array/>";
    for (int level = 0; level < 100; ++level) deep = "<array>" + deep + "</array>";
    for (const auto& body : std::vector<std::string>{"", "<dict>", "<dict><key>a</key></dict>", "<array><b/></array>",
                                                     "<dict><true/><true/></dict>", deep}) {
        // Made anew for each body, so that the count covers this parse alone.
        LogCapture log;
        EXPECT_TRUE(PropertyList::parse("<plist>" + body + "</plist>", "test").isEmpty()) << body;
        EXPECT_EQ(log.errors.size(), 1u) << body;
    }
}
