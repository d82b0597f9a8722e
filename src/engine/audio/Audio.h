// Music and sound effects by file name. One piece of music plays at a time and is streamed; effects overlap and stay
// decoded. Without a sound device nothing is heard, but playback still moves on with `step`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Audio {

// Never 0 for an effect that plays.
using EffectId = unsigned;

// Until this has succeeded the app is silent. Tests and the script driver leave it out.
bool openDevice();
// The director calls this once a step.
void step(float seconds);
// Stops and forgets everything, and closes the device.
void shutDown();

// Music opens at once, so this only reports a file that is missing.
void preloadBackgroundMusic(std::string_view name);
// Replaces the music before it, even when `name` cannot be played.
void playBackgroundMusic(std::string_view name, bool loop = false);
void stopBackgroundMusic();
void pauseBackgroundMusic();
// Only after a pause; stopped or finished music stays so.
void resumeBackgroundMusic();
bool isBackgroundMusicPlaying();
// Volumes run from 0 to 1.
void setBackgroundMusicVolume(float volume);
float getBackgroundMusicVolume();

void preloadEffect(std::string_view name);
// `pan` runs from -1 (left) to 1 (right); a pitch of 2 is an octave up and twice as fast.
EffectId playEffect(std::string_view name, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
void stopEffect(EffectId effect);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
bool isEffectPlaying(EffectId effect);
void setEffectsVolume(float volume);
float getEffectsVolume();

// The name of the music that is playing now, or empty.
std::string currentBackgroundMusic();
// The latest sounds that were started, oldest first, the host's narrations and videos among them.
const std::vector<std::string>& played();
void notePlayed(std::string_view name);
void forgetPlayed();

}  // namespace Audio
