/*
 * Encodes the samples of a `Microphone` into a temporary file and renames it once all of it is
 * written. `start` opens the file, the encoder and then the microphone; `stop` closes the
 * microphone, flushes the encoder and replaces the older recording. An open `file_` marks a
 * running recording. Errors while samples arrive are kept in `writeError_` until `stop` returns
 * them.
 */
#include "host/desktop/Recorder.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>

#include "engine/files/Files.h"
#include "host/LameBridge.h"

namespace {

constexpr int kChannels = 1;
constexpr int kKilobitsPerSecond = 64;
constexpr int kQuality = 5;
constexpr const char* kTemporarySuffix = ".tmp";

}  // namespace

Recorder::Result Recorder::failureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Result::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return Result::ReadOnly;
        default: return Result::CannotWrite;
    }
}

Recorder::Result Recorder::start(const std::string& path) {
    path_ = path;
    writeError_ = 0;
    Files::createFolder(std::filesystem::path(path).parent_path());
    file_.reset(std::fopen((path_ + kTemporarySuffix).c_str(), "wb"));
    if (!file_) return failureOf(errno);

    // The encoder must be ready before the microphone opens, because samples may come at once and
    // on another thread.
    LameBridge::init(Microphone::kRate, kChannels, Microphone::kRate, kKilobitsPerSecond, kQuality);
    const auto sink = [this](std::span<const std::int16_t> samples) { encode(samples); };
    microphone_ = microphoneFile_.empty() ? Microphone::openDevice(sink) : Microphone::openFile(microphoneFile_, sink);
    if (microphone_) return Result::Done;
    discard();
    return Result::NoMicrophone;
}

Recorder::Result Recorder::stop() {
    if (!file_) return Result::Done;
    // Goes first, since it brings the last samples, or all of them from a `FileMicrophone`. After
    // it no other thread uses `encoded_` or the encoder.
    microphone_.reset();
    encoded_.resize(LameBridge::bytesFor(0));
    write(LameBridge::flush(encoded_));
    // The data is forced to the disk before the rename, so the older recording is replaced only by
    // a complete one. The first step that fails skips the rest.
    const bool saved = writeError_ == 0 && std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0 &&
                       Files::rename(path_ + kTemporarySuffix, path_);
    // Read before `discard`, whose calls may change `errno`.
    const int error = writeError_ != 0 ? writeError_ : errno;
    discard();
    return saved ? Result::Done : failureOf(error);
}

void Recorder::encode(std::span<const std::int16_t> samples) {
    encoded_.resize(LameBridge::bytesFor(samples.size()));
    write(LameBridge::encode(samples, samples, static_cast<int>(samples.size()), encoded_));
}

void Recorder::write(int encodedBytes) {
    // Keeps the first error, which names the cause, and writes nothing after a gap.
    if (writeError_ != 0) return;
    errno = 0;
    if (encodedBytes < 0)
        writeError_ = EIO;
    else if (std::fwrite(encoded_.data(), 1, encodedBytes, file_.get()) != std::size_t(encodedBytes))
        writeError_ = errno != 0 ? errno : EIO;
}

// Also ends a successful recording; the rename has then already taken the temporary name away.
void Recorder::discard() {
    LameBridge::close();
    file_.reset();
    Files::remove(path_ + kTemporarySuffix);
}
