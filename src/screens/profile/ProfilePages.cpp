// The settings, help and about pages of the profile.
#include "engine/audio/Audio.h"
#include "model/AppConstants.h"
#include "screens/profile/HelpLayer.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "ui/Kit.h"
#include "ui/MakerPage.h"
#include "ui/MyControlSlider.h"

namespace {

constexpr float kVolumeScale = 100;
constexpr TextStyle kSettingStyle = TextStyle{40, kWhite}.fit(160);
// The settings' white words stand on the same dark page as the about page's words.
constexpr Size kSettingWellSize{1010, 330};
constexpr Vec2 kSettingWellCenter{870, 400};

// A row of the settings page: what it switches, and where its switch and its volume are kept.
struct SettingRow {
    TextId title;
    float y;
    bool (*isOn)();
    void (*setOn)(bool);
    float (*volume)();
    void (*setVolume)(float);
};

const SettingRow kSettingRows[] = {
    {Text::musicSetting, 490, Settings::isPlayBgMusic, Settings::setPlayBgMusic, Settings::getBgMusicVolume,
     Settings::setBgMusicVolume},
    {Text::effectsSetting, 400, Settings::isPlayEffectMusic, Settings::setPlayEffectMusic,
     Settings::getEffectMusicVolume, Settings::setEffectMusicVolume},
    {Text::narrationSetting, 310, Settings::isPlaySpeech, Settings::setPlaySpeech, Settings::getSpeechVolume,
     Settings::setSpeechVolume},
};
constexpr int kMusicRow = 0;
constexpr int kEffectsRow = 1;

// A slider that can't be moved is grey.
void enableSlider(Node* slider, bool isEnabled) {
    static_cast<MyControlSlider*>(slider)->setEnabled(isEnabled);
    Global::setColor(slider, isEnabled ? kWhite : Palette::kDisabled);
}

constexpr float kAboutX = 875;
constexpr TextStyle kAboutStyle = TextStyle{55, {0, 162, 232}}.outlined(kWhite, 3).fit(900);
// The about page's sky-blue words stand on a dark page of their own.
constexpr Size kAboutWellSize{960, 660};
constexpr float kAboutWellY = 372;

}  // namespace

void PersonalInfoLayer::addSet() {
    setPage = bgSprite->add(Node::create());
    setPage->setCascadeColorEnabled(true);
    setPage->setCascadeOpacityEnabled(true);
    setPage->add(makeNineSlice("readwell.png", kSettingWellSize), kSettingWellCenter);
    for (int row = 0; row < std::ssize(kSettingRows); ++row) addSettingRow(row);
}

// The title, the scale from low to high with its slider, and the switch.
void PersonalInfoLayer::addSettingRow(int row) {
    const SettingRow& setting = kSettingRows[row];
    setPage->add(makeLabel(setting.title, kSettingStyle), {548, setting.y});
    setPage->add(makeLabel(Text::volumeLow, kSettingStyle), {837, setting.y});
    setPage->add(makeLabel(Text::volumeHigh, kSettingStyle), {1320, setting.y});

    auto* slider = MyControlSlider::create("slider02.png", "slider01.png", "musicturn.png");
    slider->setRange(0, kVolumeScale);
    slider->setValue(setting.volume() * kVolumeScale);
    slider->setTag(row + 1);
    slider->addListener(SliderEvent::ValueChanged, [this, row, slider] { setVolume(row, slider->getValue()); });
    setPage->add(slider, {1080, setting.y});

    auto* toggle = makeToggle("musicbutton01.png", "musicbutton02.png");
    toggle->setSelectedIndex(setting.isOn() ? 0 : 1);
    addButton(setPage, toggle, {715, setting.y}, [this, row] { toggleSetting(row); });
    enableSlider(slider, setting.isOn());
}

// The click has come before, so turning the effects off is heard and turning them on is not.
void PersonalInfoLayer::toggleSetting(int row) {
    const SettingRow& setting = kSettingRows[row];
    const bool isOn = !setting.isOn();
    setting.setOn(isOn);
    enableSlider(setPage->getChildByTag(row + 1), isOn);
    if (row != kMusicRow) return;
    if (isOn) {
        Audio::playBackgroundMusic(AppConstants::kStartMusic, true);
    } else {
        Audio::stopBackgroundMusic();
    }
}

void PersonalInfoLayer::setVolume(int row, float value) {
    const float volume = value / kVolumeScale;
    kSettingRows[row].setVolume(volume);
    if (row == kMusicRow) Audio::setBackgroundMusicVolume(volume);
    if (row == kEffectsRow) Audio::setEffectsVolume(volume);
}

// The help pictures take a moment to load, under the busy overlay, which the help page takes away.
void PersonalInfoLayer::addHelp() {
    Global::getWaitTip();
    helpPage = bgSprite->add(Node::create());
    helpPage->addChild(HelpLayer::create(), 0, ChildTag::Help);
}

HelpLayer* PersonalInfoLayer::getHelpLayer() const {
    return helpPage ? helpPage->getChildByTag<HelpLayer>(ChildTag::Help) : nullptr;
}

void PersonalInfoLayer::addAbout() {
    aboutPage = bgSprite->add(Node::create());
    aboutPage->add(makeNineSlice("readwell.png", kAboutWellSize), {kAboutX, kAboutWellY});
    aboutPage->add(makeLabel(Text::aboutName, kAboutStyle), {kAboutX, 640});
    aboutPage->add(makeLabel(Text::aboutMotto, kAboutStyle), {kAboutX, 560});
    aboutPage->add(makeLabel(Text::aboutAudience, kAboutStyle), {kAboutX, 480});
    aboutPage->add(makeLabel(Text::aboutWebsite, kAboutStyle), {kAboutX, 400});
    addButton(aboutPage, "website.png", {kAboutX, 320}, Global::commentApp);
    aboutPage->add(makeLabel(Text::aboutScanCode, kAboutStyle), {kAboutX, 240});
    aboutPage->add(makeSprite("code.png"), {kAboutX, 125});
}
