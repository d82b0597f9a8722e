/*
 * Sums the registered sounds and keeps the clock they are timed by. With a device, its thread
 * calls `mix`; without one, the engine's `step` moves the sounds on unheard. Both hold the mutex
 * that also guards each sound's state.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Sound.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBufferFrames = 1024;

}  // namespace

// Never destroyed, because sounds may outlive every other object.
Mixer& Mixer::get() {
    static auto* instance = new Mixer;
    return *instance;
}

bool Mixer::openDevice() {
    if (device_) return true;
    // No changes to this format are allowed when opening, so SDL converts for the device and `mix`
    // can rely on floats at this rate.
    const SDL_AudioSpec wanted{
        .freq = SoundSource::kRate,
        .format = AUDIO_F32SYS,
        .channels = SoundSource::kChannels,
        .samples = kBufferFrames,
        .callback =
            [](void*, Uint8* bytes, int size) {
                get().mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
    };
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (!device_) {
        Log::info("no sound device, running silently: {}", SDL_GetError());
        // SDL counts the starts of a subsystem, so only a successful one is undone.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return true;
}

void Mixer::closeDevice() {
    if (!device_) return;
    // Waits for a running callback, which may need the mutex, so the mutex must not be held here.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const auto held = lock();
    scratch_.resize(output.size());
    for (auto* sound : sounds_)
        if (sound->runsAt(clock_)) sound->addTo(output, scratch_);
    clock_ += SoundSource::secondsOf(output.size());
    // Clamped once all sounds are added: 0.8 and 0.7 make 1.5, which becomes 1.
    for (auto& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::step(float seconds) {
    // The device's thread already moves the clock, and time would count twice.
    if (device_) return;
    const auto held = lock();
    for (auto* sound : sounds_)
        if (sound->runsAt(clock_)) sound->skip(seconds);
    clock_ += seconds;
}

double Mixer::clock() {
    const auto held = lock();
    return clock_;
}

void Mixer::add(Sound* sound) {
    const auto held = lock();
    sounds_.push_back(sound);
}

void Mixer::remove(Sound* sound) {
    // Waits for a mix in progress, so a sound is not destroyed while it is being read.
    const auto held = lock();
    std::erase(sounds_, sound);
}
