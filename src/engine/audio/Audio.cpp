/*
 * Keeps the music, the running effects and the decoded samples in one shared `State`, and plays
 * them as `Sound` objects that the mixer sums. Destroying a `Sound` is what stops it. Effects are
 * known by rising ids and are dropped in `step` once they have ended, while finished music stays
 * until it is replaced or stopped.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace Audio {
namespace {

constexpr std::size_t kMaxEffects = 32;
constexpr std::size_t kRememberedSounds = 1000;

// Keeps the effect's own gain apart, so that a new overall volume can be applied to it while it
// plays.
struct Effect {
    std::unique_ptr<Sound> sound;
    float gain = 1;
};

struct State {
    std::unique_ptr<Sound> music;
    std::string musicName;
    float musicVolume = 1;
    // By name and pitch. A file that cannot be played has a null entry, so that it is logged once.
    std::map<std::pair<std::string, float>, SharedSamples> decoded;
    std::map<EffectId, Effect> effects;
    // Grows before each use, so ids start at 1 and 0 can mean that nothing was played.
    EffectId lastEffect = 0;
    float effectsVolume = 1;
    std::vector<std::string> played;
};

// Never destroyed, because screens stop their sounds while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

std::string find(std::string_view name) {
    auto path = Files::fullPath(name);
    if (path.empty()) Log::missingAsset("sound", name);
    return path;
}

// Decodes a sound once for each pitch. A new entry starts as null and stays so when the file is
// missing, so later calls return null without searching again.
SharedSamples effectSamples(std::string_view name, float pitch) {
    const auto [entry, isNew] = state().decoded.try_emplace({std::string(name), pitch});
    if (!isNew) return entry->second;
    if (const auto path = find(name); !path.empty()) entry->second = decodeWhole(path, pitch);
    return entry->second;
}

}  // namespace

bool openDevice() {
    return Mixer::get().openDevice();
}

void step(float seconds) {
    Mixer::get().step(seconds);
    // Comes after the mixer's step, so effects that ended in it go at once.
    std::erase_if(state().effects, [](const auto& entry) { return entry.second.sound->hasEnded(); });
}

void shutDown() {
    // The last id is kept, so an id that a screen still holds cannot match an effect started
    // later. Volumes return to 1.
    state() = {.lastEffect = state().lastEffect};
    Mixer::get().closeDevice();
}

void preloadBackgroundMusic(std::string_view name) {
    find(name);
}

void playBackgroundMusic(std::string_view name, bool loop) {
    // Comes before the search, so the old music stops even if the new file is missing.
    stopBackgroundMusic();
    if (const auto path = find(name); !path.empty()) state().music = Sound::stream(path);
    if (!state().music) return;
    state().musicName = name;
    state().music->setVolume(state().musicVolume);
    state().music->setLooping(loop);
    state().music->play();
    notePlayed(name);
}

void stopBackgroundMusic() {
    state().music.reset();
}

void pauseBackgroundMusic() {
    if (state().music) state().music->pause();
}

void resumeBackgroundMusic() {
    // Music that has ended stays silent, because `Sound::play` does not restart an ended sound.
    if (state().music) state().music->play();
}

bool isBackgroundMusicPlaying() {
    return state().music && state().music->isPlaying();
}

void setBackgroundMusicVolume(float volume) {
    // Remembered without music too, and used for the next piece.
    state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state().music) state().music->setVolume(state().musicVolume);
}

float getBackgroundMusicVolume() {
    return state().musicVolume;
}

void preloadEffect(std::string_view name) {
    // Covers pitch 1 only; another pitch is decoded when it is first played.
    effectSamples(name, 1);
}

EffectId playEffect(std::string_view name, bool loop, float pitch, float pan, float gain) {
    auto samples = effectSamples(name, pitch);
    if (!samples) return 0;
    auto& effects = state().effects;
    // The map is sorted by id, so the first entry is the oldest effect, and it makes room for the
    // new one.
    if (effects.size() == kMaxEffects) effects.erase(effects.begin());

    auto sound = std::make_unique<Sound>(makeMemorySource(std::move(samples)));
    // A gain of 0.5 at an effects volume of 0.5 plays at 0.25.
    sound->setVolume(gain * state().effectsVolume);
    sound->setPan(pan);
    sound->setLooping(loop);
    sound->play();
    effects[++state().lastEffect] = {std::move(sound), gain};
    notePlayed(name);
    return state().lastEffect;
}

void stopEffect(EffectId effect) {
    // An id that has ended, or 0, is not in the map and changes nothing.
    state().effects.erase(effect);
}

void stopAllEffects() {
    state().effects.clear();
}

void pauseAllEffects() {
    for (auto& [id, effect] : state().effects) effect.sound->pause();
}

void resumeAllEffects() {
    for (auto& [id, effect] : state().effects) effect.sound->play();
}

bool isEffectPlaying(EffectId effect) {
    const auto entry = state().effects.find(effect);
    return entry != state().effects.end() && entry->second.sound->isPlaying();
}

void setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, effect] : state().effects) effect.sound->setVolume(effect.gain * state().effectsVolume);
}

float getEffectsVolume() {
    return state().effectsVolume;
}

std::string currentBackgroundMusic() {
    // `musicName` outlives its music, so it counts only while something plays.
    return isBackgroundMusicPlaying() ? state().musicName : "";
}

const std::vector<std::string>& played() {
    return state().played;
}

void notePlayed(std::string_view name) {
    auto& played = state().played;
    // Drops the oldest name to keep the list at `kRememberedSounds`.
    if (played.size() == kRememberedSounds) played.erase(played.begin());
    played.emplace_back(name);
}

void forgetPlayed() {
    state().played.clear();
}

}  // namespace Audio
