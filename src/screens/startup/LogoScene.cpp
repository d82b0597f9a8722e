/*
 * Steps through the start-up one piece of work per frame, under the logo. The constructor puts the
 * databases in place and starts update(), which preloads the sounds, asks once for the sprite
 * sheets and then waits while loadTexture() counts awaitedSheets_ down to zero. After that the
 * working folders are made, and startLogin() follows a short pause later to bring up the login
 * scene. The back key's handler is a free function, so it holds no pointer to this scene and can
 * outlive it.
 */
#include "screens/startup/LogoScene.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "screens/startup/LoginScene.h"
#include "storage/MySqlite.h"
#include "storage/StorySaving.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/TipLayer.h"
#include "ui/WaitLayer.h"

using namespace AppConstants;

namespace {

constexpr char kLogo[] = "storybg/logo.png";
constexpr char kSplash[] = "ui/splasha/splasha";
constexpr float kSplashSpeed = 1.3f;
constexpr float kLingerSeconds = 2;
constexpr int kGuideZOrder = 30;

// update() goes through this list and then kTunes with the single index nextSound_, so an entry
// added to either is picked up without another change.
constexpr const char* kEffects[] = {kButtonEffect, kGoldEffect, kActivityEffect, kChatEffect};
constexpr const char* kTunes[] = {kLoginMusic,   kGameMusic[0], kGameMusic[1], kGameMusic[2],
                                  kGameMusic[3], kGameMusic[4], kStartMusic};

// clang-format off
constexpr const char* kSheets[] = {
    "item/specialitem", "login/login", "ui/ui", "start/start", "shop/shop", "reward/reward", "ranklist/rank",
    "absolutemusic/absolute", "game/game", "set/set", "item/item338/boom001", "choose/choose", "help/help",
    "item/item340/lightningBullet1", "item/item341/lightningBullet2", "item/item342/lightningBullet3",
    "item/item343/lightningBullet4", "item/item344/lightningBullet5", "item/item348/n07_wind",
    "item/item352/n18_bullet", "hallofame/hallofame", "friend/friend", "share/share", "email/email",
    "realname/realname", "chooseitem/chooseitem", "ui/boom/boom", "comment/comment",
};
// clang-format on
// Decoded while the logo shows, for the login, the synchronisation and the hub. The others wait until they are first
// drawn, to save memory: what is decoded ahead is held until it is drawn.
constexpr std::string_view kSheetsShownNext[] = {"login/login", "ui/ui", "start/start"};
// Loaded at once by loadingRes() and not counted in awaitedSheets_, unlike the sheets.
constexpr const char* kPicturesShownNext[] = {"storybg/startbg.png"};
// The background with this number is split over two sheets, with the suffixes _1 and _2.
constexpr int kBackgroundWithTwoSheets = 9;

// Names have neither folder root nor extension, since loadingRes() adds .png and loadTexture()
// adds .plist. With 9 backgrounds the list starts with item/allitem01 to item/allitem08, then
// item/allitem09_1 and item/allitem09_2, and goes on with the 28 of kSheets: 38 names. With fewer
// than 9, no split name appears.
std::vector<std::string> sheetNames(int backgroundCount) {
    std::vector<std::string> names;
    for (int number = 1; number <= backgroundCount; ++number) {
        const auto name = fmt::format("item/allitem{:02}", number);
        if (number == kBackgroundWithTwoSheets)
            names.insert(names.end(), {name + "_1", name + "_2"});
        else
            names.push_back(name);
    }
    names.insert(names.end(), std::begin(kSheets), std::end(kSheets));
    return names;
}

// Copies only when the file is absent, so what the user has stored survives later starts and a
// second call changes nothing.
void copyUserDatabase() {
    if (!MySqlite::isFileExist(kUserDatabase)) MySqlite::copyData(kUserDatabase);
}

// Runs when the last sheet has been counted, before the login scene can appear.
void createFile() {
    using namespace LocalFileLayout;
    for (const char* folder : {kRecordFolder, kBookFolder, kHeadFolder})
        Files::createFolder(Files::writablePath() + folder);
    MySqlite::clearUnfinishedUnpacking();
}

// The order of the tests matters: askAboutUnsavedStory() may put up a question of its own, so it
// comes last and is reached only when no dialog or busy sign is up. The quit dialog follows only
// if it returned false.
void onKeyReleased(Key key) {
    if (key != Key::Back && key != Key::Backspace) return;
    // In the first moments the dialog's pictures are still on their way. While the busy sign is up, the dialog would
    // lie under it, out of reach, and would hold still the very work that the sign waits for.
    const bool canShowDialog = SpriteFrameCache::contains("tipbg.png") && !hasLayer<WaitLayer>();
    if (canShowDialog && !hasLayer<TipLayer>() && !LogoScene::askAboutUnsavedStory()) Global::getTip(TipKind::Quit);
}

}  // namespace

REGISTER_SCREEN(LogoScene, {.open = [] { Director::getInstance()->replaceScene(LogoScene::create()); },
                            .kind = ScreenEntry::Kind::Scene});

// The user database is copied before it is checked, because on a first run there is no file to
// check until then. The health tip comes first of all, and the update steps are scheduled only
// when both databases have been dealt with.
LogoScene::LogoScene() {
    addHealthTip();
    copyUserDatabase();
    MySqlite::getInstance()->checkUserDatabase();
    MySqlite::copyCatalogue();
    scheduleUpdate();
    Input::addKeyListener("back", onKeyReleased);
}

// The logo and the splash are taken out of the texture cache with the scene, so the cache does not
// keep them for the rest of the run.
LogoScene::~LogoScene() {
    TextureCache::remove(kLogo);
    TextureCache::remove(fmt::format("{}.png", kSplash));
}

void LogoScene::addLogo(Scene* scene) {
    scene->add(LayerColor::create(kWhite));
    scene->add(makeSprite(kLogo), kWinCenter);
}

void LogoScene::addHealthTip() {
    addLogo(this);
    auto* splash = add(SkeletonAnimation::createWithFiles(kSplash), {kWinCenter.x, 250});
    splash->setAnimation(0, "move2", false);
    splash->setTimeScale(kSplashSpeed);
}

// One sound a step, so that the splash keeps moving.
void LogoScene::update(float) {
    // The return ends this step after one sound; the next frame carries on with the next index.
    if (nextSound_ < std::size(kEffects)) return Audio::preloadEffect(kEffects[nextSound_++]);
    // The index runs on past the 4 effects, so they are subtracted: nextSound_ 4 loads kTunes[0]
    // and 10 loads kTunes[6]. At 11 both tests fail and the sheets get their turn.
    if (nextSound_ < std::size(kEffects) + std::size(kTunes))
        return Audio::preloadBackgroundMusic(kTunes[nextSound_++ - std::size(kEffects)]);
    // The exchange sets the flag as it reads it, so later frames skip the request and go straight
    // to the count.
    if (!std::exchange(hasAskedForSheets_, true)) loadingRes();
    if (awaitedSheets_ > 0) return;

    // Without this, each later frame would reach this point again, make the folders anew and
    // schedule another login.
    unscheduleUpdate();
    createFile();
    scheduleOnce(&LogoScene::startLogin, kLingerSeconds);
}

// The number of backgrounds comes from the catalogue, so copyCatalogue() has to run first, as it
// does in the constructor.
void LogoScene::loadingRes() {
    for (const char* picture : kPicturesShownNext)
        if (Texture* texture = TextureCache::load(picture)) texture->decodeAhead();
    const auto sheets = sheetNames(MySqlite::catalogue()->getStoryBgNum());
    // Set before the first request goes out: the count is unsigned, and a callback that lowered it
    // from 0 would wrap it to a huge number and hold up the start.
    awaitedSheets_ = sheets.size();
    for (const std::string& sheet : sheets) {
        // The weak reference lets a sheet arrive after the scene has gone; it is then ignored. The
        // name is captured by value because the list of names ends with loadingRes().
        TextureCache::loadAsync(sheet + ".png", [scene = Weak<LogoScene>(this), sheet](Texture* texture) {
            if (scene) scene->loadTexture(texture, sheet);
        });
    }
}

// A sheet that fails counts too: the app is of more use without some pictures than not at all.
void LogoScene::loadTexture(Texture* texture, const std::string& sheet) {
    // Lowered before the early return below, or one bad sheet would keep update() waiting for
    // ever.
    --awaitedSheets_;
    if (!texture || !SpriteFrameCache::addSheet(sheet + ".plist", texture))
        return Log::error("the sheet {} cannot be loaded", sheet);
    if (std::ranges::count(kSheetsShownNext, sheet)) texture->decodeAhead();
}

// The scene is replaced last, after the SQL file has run and an interrupted save has been settled,
// so the login finds both done.
void LogoScene::startLogin(float) {
    MySqlite::getInstance()->execSqlFromFile();
    settleInterruptedSave();
    Director::getInstance()->replaceScene(LoginScene::create());
}

void LogoScene::addGuide() {
    constexpr Size kButtonSize{120, 60};
    auto* guide = add(makeSprite("guide/guide-1.png"), kWinCenter, kGuideZOrder);
    // An orange button face like every other button, not a see-through box.
    auto* plate = makeSprite("guide/startplate.png");
    guide->add(plate, {kWinSize.width - 200 + kButtonSize.width / 2, kWinSize.height - 120 + kButtonSize.height / 2});
    auto* caption = makeLabel(Text::start, kCaptionStyle.sized(45).fit(kButtonSize.width - 12));
    addButton(plate, MyButton::createWithNode(caption), plate->getCenter(), [this, guide] {
        guide->removeFromParent();
        loadProgress();
    });
}

// Shows the bar without any action that fills it; copyUserDatabase() does nothing here if the
// constructor's copy is in place.
void LogoScene::loadProgress() {
    add(Sprite::create("begin.png"), kWinCenter);
    auto* track = add(makeSprite("progressbg.png"), {kWinCenter.x, 200});
    track->add(ProgressBar::createWithFrame("progress.png"), track->getCenter());
    copyUserDatabase();
}
