/*
 * Checks what the app keeps about its user and device: owned numbers, settings, configuration, the
 * encrypted record, file paths and random ids. TestDatabases gives a test a device folder of its
 * own. Configuration, environment, package folder and clock belong to the whole process, so the
 * tests that change them put them back at the end.
 */
#include "model/UserInfo.h"

#include <gmock/gmock.h>
#include <openssl/err.h>

#include <climits>
#include <set>

#include "engine/files/Files.h"
#include "model/Cipher.h"
#include "model/Clock.h"
#include "model/Config.h"
#include "model/LocalFileLayout.h"
#include "model/Random.h"
#include "support/LogCapture.h"
#include "support/TestDatabases.h"

using namespace std::string_literals;
using testing::ElementsAre;

TEST(UserInfo, OwnedNumbersSortIntoTheirListsOnce) {
    UserInfo user;
    // One number carries both kind and id: the kinds start after 0, 5000, 6000, 7000, 8000 and
    // 10000, and the id is what is left. So 5000 is still item 5000, 5001 is story background 1
    // and 10000 is prize 2000. The second 5001 adds nothing.
    for (const int number : {5000, 5001, 6000, 7000, 7001, 8000, 10000, 10001, 5001}) user.addOwned(number);
    EXPECT_THAT(user.ownedItems, ElementsAre(5000));
    EXPECT_THAT(user.ownedStoryBgs, ElementsAre(1, 1000));
    EXPECT_THAT(user.ownedProps, ElementsAre(1000));
    EXPECT_THAT(user.seenGuides, ElementsAre(GuideId::CreateStory, GuideId{1000}));
    EXPECT_THAT(user.ownedPrizes, ElementsAre(2000));
    EXPECT_THAT(user.ownedReadStories, ElementsAre(1));
}

TEST(UserInfo, AnIdOutsideItsKindsRoomIsNoOwnedNumber) {
    // The last kind is open upwards, so its largest id is the one that still fits an int once
    // 10000 is added.
    const std::pair<PropListId, int> fitting[] = {
        {PropListId::Item, 1},     {PropListId::Item, 5000},   {PropListId::StoryBg, 1000},
        {PropListId::Prize, 2000}, {PropListId::ReadStory, 1}, {PropListId::ReadStory, INT_MAX - 10000}};
    for (const auto& [kind, id] : fitting) {
        EXPECT_TRUE(fitsPropListId(kind, id)) << toInt(kind) << " " << id;
        // It is read back as that kind's.
        UserInfo user;
        user.addOwned(propListId(kind, id));
        const auto& list = kind == PropListId::Item      ? user.ownedItems
                           : kind == PropListId::StoryBg ? user.ownedStoryBgs
                           : kind == PropListId::Prize   ? user.ownedPrizes
                                                         : user.ownedReadStories;
        EXPECT_THAT(list, ElementsAre(id)) << toInt(kind);
    }
    // Item 5001 would be read back as background 1, and help 1001 as a prize. Adding 10000 to the
    // last two ids would overflow, so the check must refuse them without forming the sum.
    const std::pair<PropListId, int> outside[] = {
        {PropListId::Item, 0},           {PropListId::Item, 5001},   {PropListId::Prop, -1},
        {PropListId::Help, 1001},        {PropListId::ReadStory, 0}, {PropListId::ReadStory, INT_MAX - 9999},
        {PropListId::ReadStory, INT_MAX}};
    for (const auto& [kind, id] : outside) EXPECT_FALSE(fitsPropListId(kind, id)) << toInt(kind) << " " << id;
}

TEST(Settings, ASetterOutlastsTheRun) {
    TestDatabases device;
    EXPECT_EQ(UserInfo::getBgMusicVolume(), 0.5f);
    EXPECT_EQ(UserInfo::getWXShareDate(), "19700101");
    UserInfo::setBgMusicVolume(0);
    UserInfo::setWXShareDate("20181124");
    {
        // A second device starts from the defaults. When it goes out of scope, the first is in use
        // again with its settings kept.
        TestDatabases anotherDevice;
        EXPECT_EQ(UserInfo::getBgMusicVolume(), 0.5f);
    }
    EXPECT_EQ(UserInfo::getBgMusicVolume(), 0);
    EXPECT_EQ(UserInfo::getWXShareDate(), "20181124");
}

TEST(Config, SetWinsOverTheEnvironmentAndThatOverTheFile) {
    TempFolder package;
    const auto realPackage = Files::packageFolder();
    // The file has a commented-out entry, Windows line ends and blanks around the value. Only the
    // first equals sign divides, so the value keeps its own, as well as its inner blank.
    ASSERT_TRUE(Files::write(package.path() + "config.ini", "# updateHost = no\r\nupdateHost =  a=b c \r\n"));
    Files::setPackageFolder(package.path());
    EXPECT_EQ(Config::get(Config::Key::UpdateHost), "a=b c");
    setenv("STORY_UPDATE_HOST", "environment", 1);
    EXPECT_EQ(Config::get(Config::Key::UpdateHost), "environment");
    Config::set(Config::Key::UpdateHost, "set");
    EXPECT_EQ(Config::get(Config::Key::UpdateHost), "set");
    // Both overrides are removed before the real package returns, or later tests would still read
    // them.
    unsetenv("STORY_UPDATE_HOST");
    Config::reset();
    Files::setPackageFolder(realPackage);
}

TEST(Cipher, IsPlainDesWithPadding) {
    // The example of FIPS 81.
    const auto key = "\x01\x23\x45\x67\x89\xab\xcd\xef"s;
    const auto cipherText = Global::desEncrypt("Now is t", key);
    // Padding is always added, so a text that fills its block of 8 grows by a whole block, and an
    // empty one becomes 8 bytes.
    EXPECT_EQ(cipherText.size(), 16u);
    EXPECT_EQ(cipherText.substr(0, 8), "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15");
    EXPECT_EQ(Global::desEncrypt("", key).size(), 8u);
    EXPECT_EQ(Global::desDecrypt(Global::desEncrypt("a\0b"s, key), key), "a\0b"s);
    // Nothing at all, a length that is no multiple of 8, and a text cut off before its padding
    // block.
    for (const auto& damaged : {""s, "-1"s, cipherText.substr(0, 8)}) {
        EXPECT_EQ(Global::desDecrypt(damaged, key), "");
        // OpenSSL keeps errors in a queue for each thread, where one left behind could be taken
        // for the failure of a later call.
        EXPECT_EQ(ERR_peek_error(), 0u) << "left queued on the thread";
    }
}

TEST(Cipher, TheFreshRecordIsReturnedAlsoWhenItsFileCannotBeWritten) {
    TestDatabases device;
    LogCapture log;
    UserInfo::getInstance()->uid = "G:12345";
    UserInfo::getInstance()->loginKind = LoginKind::Account;
    const auto first = Global::genEncryptFile("old");
    // The file is named after the uid without its "G:".
    EXPECT_EQ(Files::read(device.folder() + "12345_enc"), first);

    // A folder in the place of the temporary file makes the write fail, while the record must
    // still come back and decrypt.
    Files::createFolder(device.folder() + "12345_enc.tmp");
    EXPECT_EQ(Global::decryptFile(Global::genEncryptFile("new")), "new");
    EXPECT_THAT(log.errors, testing::Contains("open encfile error " + device.folder() + "12345_enc"));
}

TEST(LocalFileLayout, NoNameLeadsOutOfItsFolder) {
    using namespace LocalFileLayout;
    TestDatabases device;
    EXPECT_EQ(narration("s", 2), device.folder() + "record/s_2.mp3");
    EXPECT_EQ(bookFile("b", "item/item3.png"), device.folder() + "readstory/b/item/item3.png");
    // The suffix keeps the zero byte in the last name; a plain literal would end at "a" and pass
    // as a good name.
    for (const auto& name : {"../a"s, "/a"s, "a/b"s, "a\\b"s, "a\0b"s}) {
        for (const auto path :
             {topFile, readFile, cover, video, chatVoice, head, bookArchive, bookFolder, bookDatabase})
            EXPECT_EQ(path(name), "") << name;
        EXPECT_EQ(narration(name, 1), "") << name;
    }
    for (const auto* name : {"", ".", ".."}) EXPECT_EQ(bookFolder(name), "") << name;
    // A path within a book may have folders, as above, but may not climb out of it.
    EXPECT_EQ(bookFile("b", "../../story.sqlite"), "");
}

TEST(Random, RangesLeaveOutTheirEnd) {
    std::set<int> drawn;
    // With 200 draws from three values, the chance that one never comes up is negligible.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(Global::randInt(1, 4));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    // Equal bounds give that bound itself, and reversed ones give -1.
    EXPECT_EQ(Global::randInt(5, 5), 5);
    EXPECT_EQ(Global::randInt(5, 3), -1);
}

TEST(Random, IdsOfOneMillisecondDiffer) {
    // With time standing still and the generator seeded anew for each id, a seed made from the
    // time alone would repeat the same id.
    Clock::freezeAt({});
    std::set<std::string> ids;
    for (int draw = 0; draw < 100; ++draw) {
        Global::setSrand();
        ids.insert(Ids::createStoryId());
    }
    Clock::reset();
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_THAT(ids, testing::Each(testing::MatchesRegex("[0-9A-Za-z]{32}")));
    EXPECT_THAT(Ids::createVisitorUid(), testing::MatchesRegex("[0-9A-Za-z_]{31}"));
}
