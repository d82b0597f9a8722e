/*
 * Builds small sets of files into one temporary package and checks what is made, kept, removed or
 * refused. Each build has a new Builder, so it must go by what earlier ones left behind; run
 * returns how many jobs it carried out.
 */
#include "assets/Builder.h"

#include <gtest/gtest.h>

#include "assets/Mistake.h"
#include "support/TempFolder.h"

namespace assets {
namespace {

class BuilderTest : public testing::Test {
protected:
    int build(const std::map<std::string, std::string>& files) {
        Builder builder(package_);
        for (const auto& [name, content] : files) builder.addFile("test", name, content);
        return builder.run();
    }

    TempFolder folder_;
    // Initialised from folder_, so it must be declared after it.
    Path package_ = folder_.path() + "package";
};

TEST_F(BuilderTest, RemakesOnlyWhatChangedOrWasLost) {
    EXPECT_EQ(build({{"a", "1"}, {"in folder/b", "2"}}), 2);
    EXPECT_EQ(build({{"a", "1"}, {"in folder/b", "2"}}), 0);
    EXPECT_EQ(build({{"a", "3"}, {"in folder/b", "2"}}), 1);
    EXPECT_EQ(readFile(package_ / "a"), "3");
    std::filesystem::remove(package_ / "in folder/b");
    EXPECT_EQ(build({{"a", "3"}, {"in folder/b", "2"}}), 1);
}

TEST_F(BuilderTest, RemovesItsOwnLeftoversAndNothingElse) {
    build({{"a", "1"}, {"b", "2"}});
    writeFile(package_ / "foreign", "x");
    build({{"a", "1"}});
    EXPECT_FALSE(exists(package_ / "b"));
    EXPECT_TRUE(exists(package_ / "foreign"));
}

TEST_F(BuilderTest, AFailedJobLeavesNoStampBehind) {
    build({{"a", "good"}});
    Builder failing(package_);
    // This job spoils the good a. If the first build's stamp survived, the next build would take
    // the half-written file for up to date.
    failing.add({"test", {"a"}, "bad", [](const auto& outputs) {
                     writeFile(outputs[0], "half");
                     throw std::runtime_error("broke");
                 }});
    failing.addFile("test", "b", "2");
    EXPECT_THROW(failing.run(), Mistake);

    // Only a is made again: b was finished in the failed run, although another job threw.
    EXPECT_EQ(build({{"a", "good"}, {"b", "2"}}), 1);
    EXPECT_EQ(readFile(package_ / "a"), "good");
}

TEST_F(BuilderTest, RefusesOutputsThatClashOrLeaveThePackage) {
    Builder builder(package_);
    builder.addFile("test", "a", "");
    // In the third path b/.. cancels out, which leaves ../a.
    for (const char* output : {"a", "../a", "b/../../a", "/a"})
        EXPECT_THROW(builder.addFile("test", output, ""), Mistake) << output;
}

}  // namespace
}  // namespace assets
