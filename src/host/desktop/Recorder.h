// Records the microphone as MP3. The file is written under a temporary name, so a recording that fails or is cut off
// leaves the older one as it was.
#pragma once

#include <cstdio>
#include <vector>

#include "host/desktop/Microphone.h"

class Recorder {
public:
    enum class Result { Done, NoMicrophone, CannotWrite };

    // `microphoneFile` stands in for the microphone, unless it is empty.
    explicit Recorder(std::string microphoneFile) : microphoneFile_(std::move(microphoneFile)) {}
    ~Recorder() { stop(); }

    // Only while no recording is running.
    Result start(const std::string& path);
    // Harmless without a recording.
    Result stop();

private:
    void encode(std::span<const std::int16_t> samples);
    void write(int encodedBytes);
    void discard();

    std::string microphoneFile_;
    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::vector<unsigned char> encoded_;
    bool hasFailed_ = false;
    std::unique_ptr<Microphone> microphone_;
};
