#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/sound/OpenAl.h"
#include "core/sound/Synth.h"

namespace tidewick {

// The sound card as OpenAL Soft gives it, the library loaded when the device is opened: a few
// voices for the balls and one looping voice for the crowd's murmur. Used from one thread only, the
// sound thread. Where there is no device or no sound server, Open() says so and every other call
// does nothing.
class SoundDevice {
public:
    SoundDevice() = default;
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool Open();
    bool IsOpen() const { return context_ != nullptr; }

    void SetMasterGain(double gain);
    void PlayBall(const synth::Samples& sound);
    // The murmur, loaded once; it plays on a loop at `gain`, or stops at 0.
    void LoadMurmur(const synth::Samples& murmur);
    void SetMurmurGain(double gain);
    // Whether a ball's sound is still playing.
    bool BallsPlaying() const;

private:
    static constexpr std::size_t kBallVoices = 4;

    OpenAl al_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::array<ALuint, kBallVoices> ballSources_{};
    std::array<ALuint, kBallVoices> ballBuffers_{};
    std::size_t nextBall_ = 0;
    ALuint murmurSource_ = 0;
    ALuint murmurBuffer_ = 0;
    bool murmurPlaying_ = false;
};

// Keeps OpenAL Soft from trying the sound card drivers of a machine that has no sound card: they
// would only print their failures. Leaves alone what the player has set.
void QuietenDriversWithoutACard();

}  // namespace tidewick
