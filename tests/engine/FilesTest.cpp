/*
 * Pins down how files are found, replaced and confined, and how stored settings survive a flush, a
 * damaged file and a change of folder. The folders are temporary, while the package folder, search
 * path and writable path are set through static calls. A test therefore sets the ones it relies on
 * before it reads.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include "engine/files/UserDefault.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

TEST(Files, TheSearchPathFindsAnUpdatedCopyFirst) {
    TempFolder package, updates;
    Files::setPackageFolder(package.path());
    Files::addSearchPath(updates.path());
    ASSERT_TRUE(Files::write(package.path() + "a.txt", "packaged"));
    EXPECT_EQ(Files::read("a.txt"), "packaged");
    ASSERT_TRUE(Files::write(updates.path() + "a.txt", "updated"));
    EXPECT_EQ(Files::read("a.txt"), "updated");
    EXPECT_EQ(Files::read("absent.txt"), "");
    EXPECT_EQ(Files::size("absent.txt"), -1);
}

TEST(Files, AFailedWriteKeepsTheOldContent) {
    TempFolder folder;
    const auto path = folder.path() + "a.txt";
    ASSERT_TRUE(Files::write(path, "old"));
    // A folder now holds the name a.txt.tmp, so new content can't be staged there, and the write
    // must fail before it touches a.txt.
    Files::createFolder(path + ".tmp");
    EXPECT_FALSE(Files::write(path, "new"));
    EXPECT_EQ(Files::read(path), "old");
}

TEST(Files, OnlyPathsThatStayInsideAreConfined) {
    for (const auto* path : {"a", "a/b.png", "a..b/c"}) EXPECT_TRUE(Files::isConfined(path)) << path;
    // "a/../../b" goes down one level and up two, so it ends outside, while the dots in "a..b" are
    // part of a name.
    for (const auto* path : {"", "/a", "..", "../a", "a/../../b", "a\\b"})
        EXPECT_FALSE(Files::isConfined(path)) << path;
}

TEST(UserDefault, FlushedValuesComeBackAndADamagedFileGivesTheDefaults) {
    TempFolder first, second;
    Files::setWritablePath(first.path());
    UserDefault::setFloat("volume", 0);
    UserDefault::setString("name", "<小\"猫>");
    UserDefault::flush();

    LogCapture log;
    ASSERT_TRUE(Files::write(second.path() + "settings.xml", "<settings><entry"));
    Files::setWritablePath(second.path());
    EXPECT_EQ(UserDefault::getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(log.errors.size(), 1u);

    Files::setWritablePath(first.path());
    // The stored zero must win over the default of 0.5: a value of 0 isn't a missing one.
    EXPECT_EQ(UserDefault::getFloat("volume", 0.5f), 0);
    EXPECT_EQ(UserDefault::getString("name", ""), "<小\"猫>");
}
