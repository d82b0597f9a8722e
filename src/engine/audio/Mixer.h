// Sums every playing sound for the sound device. Without a device the sounds move on with the engine's steps.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class Sound;

class Mixer {
public:
    static Mixer& get();

    bool openDevice();
    void closeDevice();

    // Fills `output` with what is heard next. The device calls this on its own thread.
    void mix(std::span<float> output);
    void step(float seconds);
    // The seconds mixed or stepped so far.
    double clock();

    // For `Sound`, whose state the device's thread reads.
    std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
    void add(Sound* sound);
    void remove(Sound* sound);

private:
    std::mutex mutex_;
    std::vector<Sound*> sounds_;
    std::vector<float> scratch_;
    double clock_ = 0;
    std::uint32_t device_ = 0;
};
