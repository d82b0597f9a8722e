/*
 * Ties each preference to a key in UserDefault and a value to fall back on, and serves it through
 * static methods. The constants are the single place where key, type and fallback meet; the
 * methods below only pass on to them. A setter writes and then flushes, so each change costs a
 * write of the store. Nothing is cached or checked here: a getter asks the store each time, and
 * keeping a value in its range is up to the caller.
 */
#include "model/Settings.h"

#include "engine/files/UserDefault.h"
#include "model/AppConstants.h"

namespace {

// The types of read and write are deduced, so each must name a function without overloads. A
// Setting itself holds just a key and a fallback, which lets the entries be constexpr.
template <class Value, auto read, auto write>
struct Setting {
    const char* key;
    Value fallback;

    auto get() const { return read(key, fallback); }
    // Takes what write accepts, not just a Value, so a Word with its C string fallback can be set
    // from a std::string.
    void set(const auto& value) const {
        write(key, value);
        UserDefault::flush();
    }
};

using Switch = Setting<bool, UserDefault::getBool, UserDefault::setBool>;
using Number = Setting<int, UserDefault::getInt, UserDefault::setInt>;
using Volume = Setting<float, UserDefault::getFloat, UserDefault::setFloat>;
using Word = Setting<const char*, UserDefault::getString, UserDefault::setString>;

constexpr float kHalfVolume = 0.5f;
// Has the eight digits of a stored date, so a caller can treat a device without one like any
// other.
constexpr const char* kNever = "19700101";

// Devices hold these keys, so the misspelt ones stay.
constexpr Switch kIsPlayBgMusic{"isPlayBgMusic", true};
constexpr Volume kBgMusicVolume{"bgMusicVolume", kHalfVolume};
constexpr Switch kIsPlayEffectMusic{"isPlayEffectMusic", true};
constexpr Volume kEffectMusicVolume{"effectMusicVolume", kHalfVolume};
constexpr Switch kIsPlaySpeech{"isPlaySpeech", true};
constexpr Volume kSpeechVolume{"speechVolume", kHalfVolume};
constexpr Switch kIsShowResultTip{"isShowResultTip", true};
constexpr Switch kIsShowCreateStoryTip{"isShowCreateStoryTip", true};
constexpr Switch kIsReadHelp{"isReadHelp", false};
// The fallback is 1 rather than 0, since the numbers in use run from 1 to 6 and 1 is no tune.
constexpr Number kChooseMuiscBgId{"chooseMuiscBgId", 1};
constexpr Switch kIsVisitorComment{"isVisitorComment", false};
constexpr Switch kIsWeixinComment{"isWeixinComment", false};
constexpr Switch kIsShared{"isShared", false};
constexpr Word kPlayDate{"playDate", kNever};
constexpr Word kWXShareDate{"wXShareDate", kNever};
constexpr Word kVistShareDate{"vistShareDate", kNever};
// The capital S is part of the key; changing it would leave stored counts behind.
constexpr Number kSendNum{"SendNum", 0};
constexpr Switch kIsFrist{"isFrist", true};
// Settings has no setter for this one, so the constant is returned unless something else writes
// the key.
constexpr Word kVersion{"version", AppConstants::kVersion};
constexpr Word kUnsentInvitation{"unsentInvitation", ""};

}  // namespace

// clang-format off
bool Settings::isPlayBgMusic() { return kIsPlayBgMusic.get(); }
// Leaves the volume alone, which has its own key, so it is still there when the music is switched
// on again.
void Settings::setPlayBgMusic(bool value) { kIsPlayBgMusic.set(value); }
float Settings::getBgMusicVolume() { return kBgMusicVolume.get(); }
void Settings::setBgMusicVolume(float value) { kBgMusicVolume.set(value); }
bool Settings::isPlayEffectMusic() { return kIsPlayEffectMusic.get(); }
void Settings::setPlayEffectMusic(bool value) { kIsPlayEffectMusic.set(value); }
float Settings::getEffectMusicVolume() { return kEffectMusicVolume.get(); }
void Settings::setEffectMusicVolume(float value) { kEffectMusicVolume.set(value); }
bool Settings::isPlaySpeech() { return kIsPlaySpeech.get(); }
void Settings::setPlaySpeech(bool value) { kIsPlaySpeech.set(value); }
float Settings::getSpeechVolume() { return kSpeechVolume.get(); }
void Settings::setSpeechVolume(float value) { kSpeechVolume.set(value); }
bool Settings::isShowResultTip() { return kIsShowResultTip.get(); }
void Settings::setIsShowResultTip(bool value) { kIsShowResultTip.set(value); }
bool Settings::isShowCreateStoryTip() { return kIsShowCreateStoryTip.get(); }
void Settings::setIsShowCreateStoryTip(bool value) { kIsShowCreateStoryTip.set(value); }
bool Settings::isReadHelp() { return kIsReadHelp.get(); }
void Settings::setReadHelp(bool value) { kIsReadHelp.set(value); }
// Uses the same store as the other settings, whatever the name suggests.
int Settings::getChooseMusicBgIdFromXml() { return kChooseMuiscBgId.get(); }
void Settings::setChooseMusicBgIdToXml(int value) { kChooseMuiscBgId.set(value); }
bool Settings::isVisitorComment() { return kIsVisitorComment.get(); }
void Settings::setVisitorComment(bool value) { kIsVisitorComment.set(value); }
bool Settings::isWeixinComment() { return kIsWeixinComment.get(); }
void Settings::setWeixinComment(bool value) { kIsWeixinComment.set(value); }
bool Settings::isShared() { return kIsShared.get(); }
void Settings::setShared(bool value) { kIsShared.set(value); }
std::string Settings::getPlayDate() { return kPlayDate.get(); }
void Settings::setPlayDate(const std::string& value) { kPlayDate.set(value); }
std::string Settings::getWXShareDate() { return kWXShareDate.get(); }
void Settings::setWXShareDate(const std::string& value) { kWXShareDate.set(value); }
std::string Settings::getVistShareDate() { return kVistShareDate.get(); }
void Settings::setVistShareDate(const std::string& value) { kVistShareDate.set(value); }
int Settings::getSendNum() { return kSendNum.get(); }
void Settings::setSendNum(int value) { kSendNum.set(value); }
// Asking does not change the answer: it stays true until setFristEnter(false) is called.
bool Settings::isFristEnter() { return kIsFrist.get(); }
void Settings::setFristEnter(bool value) { kIsFrist.set(value); }
std::string Settings::getUserInfoVersion() { return kVersion.get(); }
std::string Settings::getUnsentInvitation() { return kUnsentInvitation.get(); }
void Settings::setUnsentInvitation(const std::string& value) { kUnsentInvitation.set(value.c_str()); }
// clang-format on
