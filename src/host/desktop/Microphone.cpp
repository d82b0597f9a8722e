/*
 * Gives a recording its samples from one of two sources. `DeviceMicrophone` passes on blocks as
 * SDL's audio thread delivers them. `FileMicrophone` stays silent while it exists and hands over
 * everything in its destructor, as much as the director's clock has advanced. Whoever owns a
 * microphone must therefore keep the sink usable until it is destroyed.
 */
#include "host/desktop/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kBlockSamples = 1024;
// A file's samples go to the sink without a change of rate, so the two rates must be equal.
static_assert(Microphone::kRate == SoundSource::kRate);

class DeviceMicrophone : public Microphone {
public:
    explicit DeviceMicrophone(Sink sink) : sink_(std::move(sink)), hasAudio_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // SDL keeps the pointer to `sink_`, so this object must stay where it is while the device
        // is open.
        const SDL_AudioSpec wanted{.freq = kRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = 1,
                                   .samples = kBlockSamples,
                                   .callback = take,
                                   .userdata = &sink_};
        // Null asks for the default device, `SDL_TRUE` for recording, and the closing 0 makes SDL
        // convert to the wanted format. A device opens paused, hence the call below.
        if (hasAudio_) device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
        if (device_)
            SDL_PauseAudioDevice(device_, SDL_FALSE);
        else
            Log::info("no microphone: {}", SDL_GetError());
    }

    ~DeviceMicrophone() override {
        // Closing ends the callbacks, so none can reach `sink_` once it is gone.
        if (device_) SDL_CloseAudioDevice(device_);
        if (hasAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return device_ != 0; }

private:
    static void take(void* sink, Uint8* bytes, int size) {
        (*static_cast<Sink*>(sink))({reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t)});
    }

    Sink sink_;
    bool hasAudio_;
    SDL_AudioDeviceID device_ = 0;
};

class FileMicrophone : public Microphone {
public:
    FileMicrophone(SharedSamples samples, Sink sink) : samples_(std::move(samples)), sink_(std::move(sink)) {}

    ~FileMicrophone() override {
        const auto end = SoundSource::samplesOf(std::max(0.0, Director::getInstance()->getSeconds() - start_));
        std::vector<std::int16_t> block;
        // Steps over whole frames and takes the first channel of each, in blocks of up to 1024
        // samples.
        for (std::size_t index = 0; index < end; block.clear()) {
            for (; index < end && block.size() < kBlockSamples; index += SoundSource::kChannels) {
                // The remainder starts the file over at its end: with 6 samples, index 8 reads
                // sample 2. The clamp keeps loud samples within 16 bits, so 1.2 becomes 32767.
                const float left = std::clamp((*samples_)[index % samples_->size()], -1.0f, 1.0f);
                block.push_back(static_cast<std::int16_t>(left * INT16_MAX));
            }
            sink_(block);
        }
    }

private:
    SharedSamples samples_;
    Sink sink_;
    double start_ = Director::getInstance()->getSeconds();
};

}  // namespace

std::unique_ptr<Microphone> Microphone::openDevice(Sink sink) {
    auto microphone = std::make_unique<DeviceMicrophone>(std::move(sink));
    return microphone->isOpen() ? std::move(microphone) : nullptr;
}

std::unique_ptr<Microphone> Microphone::openFile(const std::string& path, Sink sink) {
    auto samples = decodeWhole(path);
    // An empty file would make `FileMicrophone` divide by zero when it takes the remainder.
    if (!samples || samples->empty()) return nullptr;
    return std::make_unique<FileMicrophone>(std::move(samples), std::move(sink));
}
