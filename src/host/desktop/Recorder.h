// Records the microphone as MP3. The file is written under a temporary name, so a recording that fails or is cut off
// leaves the older one as it was.
#pragma once

#include <cstdio>
#include <vector>

#include "host/desktop/Microphone.h"

class Recorder {
public:
    // A recording that cannot be written says why, when the system does: the disk is full, or the folder may not be
    // written to.
    enum class Result { Done, NoMicrophone, DiskFull, ReadOnly, CannotWrite };

    // What a failed write's `errno` means.
    static Result failureOf(int error);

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
    // The `errno` of the first write that failed, or 0.
    int writeError_ = 0;
    std::unique_ptr<Microphone> microphone_;
};
