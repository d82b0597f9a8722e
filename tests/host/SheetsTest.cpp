#include "engine/graphics/Image.h"
#include "host/DesktopHostTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SheetsTest : public DesktopHostTest {
protected:
    static void pressBack() {
        Input::keyPressed(Key::Back);
        Input::keyReleased(Key::Back);
    }
};

TEST_F(SheetsTest, LoginTakesAListedOrATypedAccount) {
    Host::get().wxLogin();
    EXPECT_TRUE(find("SIMULATED"));
    press("Mia");
    EXPECT_THAT(heard(), ElementsAre("wxCallBack test_mia Mia "));

    Host::get().wxLogin();
    press("Sign in");
    EXPECT_THAT(heard(), IsEmpty());
    Input::textTyped(" ../猫A ");
    press("Sign in");
    EXPECT_THAT(heard(), ElementsAre("wxCallBack test_2E2E2FE78CABa ../猫A "));
    EXPECT_FALSE(isSheetOpen());
}

TEST_F(SheetsTest, TheScenesTimeOutWaitsForTheLogin) {
    bool timedOut = false;
    scene->scheduleOnce(
        "time-out", [&](float) { timedOut = true; }, 8);
    Host::get().wxLogin();
    director->advance(20);
    press("Cancel");
    EXPECT_THAT(heard(), ElementsAre("wxFailBack"));
    EXPECT_FALSE(timedOut);
    director->advance(8);
    EXPECT_TRUE(timedOut);
}

TEST_F(SheetsTest, APaymentReportsTheCountOfItsOffer) {
    const struct {
        int kind, fen;
        const char* expected;
    } cases[] = {{3, 1800, "modDiamod 20 1800"},
                 {3, 9800, "modDiamod 200 9800"},
                 {9, 1800, "modDiamod 18 1800"},
                 {4, 300, "modDiamod 1 300"},
                 {99, 5, "modDiamod 1 5"}};
    for (const auto& [kind, fen, expected] : cases) {
        Host::get().aliPayFun(kind, fen, "uid");
        const Vec2 button = find("Let it succeed")->getWorldBox().center();
        tap(button);
        tap(button);
        EXPECT_THAT(heard(), ElementsAre(expected));
    }
    Host::get().wxPayFun(3, 600, "uid");
    press("Let it fail");
    EXPECT_THAT(heard(), ElementsAre("payFailCallBack"));
}

TEST_F(SheetsTest, NeitherTouchesNorTheBackKeyReachTheAppBelow) {
    int reached = 0;
    scene->addTouchListener({.onBegan = [&](const Touch&) { return ++reached > 0; }});
    Input::addKeyListener("exit", [&](Key) { ++reached; });
    Host::get().wxPayFun(3, 600, "uid");
    Host::get().shareMedia("1_1", Host::SharedMedia::Narration, 1, "Title", "Brief");
    tap({10, 10});
    pressBack();
    EXPECT_THAT(heard(), IsEmpty());
    pressBack();
    EXPECT_THAT(heard(), ElementsAre("payFailCallBack"));
    EXPECT_EQ(reached, 0);
    pressBack();
    EXPECT_EQ(reached, 1);
}

TEST_F(SheetsTest, TheFileChooserWalksFoldersAndPages) {
    for (int number = 0; number < 10; ++number) put(fmt::format("Music/song{}.mp3", number), "");
    put("notes.txt", "");
    Host::get().chooseFile();
    EXPECT_FALSE(find("notes.txt") || find("Folder up"));
    press("Music");
    press("Folder up");
    press("Music");
    EXPECT_FALSE(find("song9.mp3"));
    press("Next");
    press("song9.mp3");
    EXPECT_THAT(heard(), ElementsAre("getChooseFilePath song9.mp3 " + home.path() + "Music/song9.mp3"));
}

TEST_F(SheetsTest, ThePhotoPickerHandsOverASmallCopy) {
    put("me.JPG", Image(1280, 960, {0, 200, 0}).encodePng());
    put("broken.png", "words");
    Host::get().openPhoto();
    press("broken.png");
    press("OK");
    EXPECT_THAT(heard(), IsEmpty());

    Image copy;
    HostListener::get().onImageSaved = [&](const std::string& path) { copy = Image::load(path); };
    Host::get().openCamera();
    press("Choose one");
    press("me.JPG");
    ASSERT_EQ(copy.getSize(), Size(640, 480));
    EXPECT_EQ(copy.getPixel(9, 9), (Color{0, 200, 0}));
}

TEST_F(SheetsTest, TheUsersFoldersFollowTheDesktopsSettings) {
    put("Bilder/a.png", "");
    put(".config/user-dirs.dirs",
        "#XDG_MUSIC_DIR=\"/no\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_VIDEOS_DIR=\"/films\"\n");
    const std::string realHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    const auto folders = UserFolders::ofThisUser();
    setenv("HOME", realHome.c_str(), 1);
    EXPECT_EQ(folders.pictures, home.path() + "Bilder/");
    EXPECT_THAT(folders.media, testing::IsSupersetOf({home.path() + "Music/", std::string("/films/")}));
}

}  // namespace
