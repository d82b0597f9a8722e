// Where a recording's samples come from: the computer's microphone, or a sound file that stands in for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class Microphone {
public:
    static constexpr int kRate = 44100;

    // Gets mono samples, perhaps on another thread. It has had the last of them when the microphone is destroyed.
    using Sink = std::function<void(std::span<const std::int16_t>)>;

    // Both give null when there is nothing to listen to.
    static std::unique_ptr<Microphone> openDevice(Sink sink);
    // Repeats the file for as long as the director's stepped clock runs.
    static std::unique_ptr<Microphone> openFile(const std::string& path, Sink sink);

    virtual ~Microphone() = default;
};
