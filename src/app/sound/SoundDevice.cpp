#include "app/sound/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace tidewick {

namespace {

ALCdevice* Device(void* device)
{
    return static_cast<ALCdevice*>(device);
}

void Fill(ALuint buffer, const synth::Samples& sound)
{
    const std::vector<std::int16_t> pcm = synth::ToPcm16(sound);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), synth::kSampleRate);
}

// Every voice sounds where the listener stands: the game's sounds have no place on the field.
void CentreOn(ALuint source)
{
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
}

bool HasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

}  // namespace

void QuietenDriversWithoutACard()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Without a card only a sound server can play; the card drivers would print their errors.
    if (std::getenv("ALSOFT_DRIVERS") == nullptr && !HasSoundCard()) {
        setenv("ALSOFT_DRIVERS", "pulse", 0);
    }
}

bool SoundDevice::Open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    context_ = context;
    alGenSources(kBallVoices, ballSources_.data());
    alGenBuffers(kBallVoices, ballBuffers_.data());
    alGenSources(1, &murmurSource_);
    alGenBuffers(1, &murmurBuffer_);
    for (ALuint source : ballSources_) {
        CentreOn(source);
    }
    CentreOn(murmurSource_);
    alSourcei(murmurSource_, AL_LOOPING, AL_TRUE);
    return alGetError() == AL_NO_ERROR;
}

SoundDevice::~SoundDevice()
{
    if (context_ == nullptr) {
        return;
    }
    alSourceStopv(kBallVoices, ballSources_.data());
    alSourceStop(murmurSource_);
    alDeleteSources(kBallVoices, ballSources_.data());
    alDeleteSources(1, &murmurSource_);
    alDeleteBuffers(kBallVoices, ballBuffers_.data());
    alDeleteBuffers(1, &murmurBuffer_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(Device(device_));
}

void SoundDevice::SetMasterGain(double gain)
{
    if (IsOpen()) {
        alListenerf(AL_GAIN, static_cast<ALfloat>(gain));
    }
}

// A ball takes the voice that was used longest ago: four balls' sounds never overlap at the
// fastest commentary.
void SoundDevice::PlayBall(const synth::Samples& sound)
{
    if (!IsOpen() || sound.empty()) {
        return;
    }
    const ALuint source = ballSources_[nextBall_];
    const ALuint buffer = ballBuffers_[nextBall_];
    nextBall_ = (nextBall_ + 1) % kBallVoices;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    Fill(buffer, sound);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
}

void SoundDevice::LoadMurmur(const synth::Samples& murmur)
{
    if (!IsOpen()) {
        return;
    }
    alSourceStop(murmurSource_);
    alSourcei(murmurSource_, AL_BUFFER, 0);
    Fill(murmurBuffer_, murmur);
    alSourcei(murmurSource_, AL_BUFFER, static_cast<ALint>(murmurBuffer_));
    murmurPlaying_ = false;
}

void SoundDevice::SetMurmurGain(double gain)
{
    if (!IsOpen()) {
        return;
    }
    alSourcef(murmurSource_, AL_GAIN, static_cast<ALfloat>(gain));
    const bool play = gain > 0;
    if (play && !murmurPlaying_) {
        alSourcePlay(murmurSource_);
    } else if (!play && murmurPlaying_) {
        alSourceStop(murmurSource_);
    }
    murmurPlaying_ = play;
}

bool SoundDevice::BallsPlaying() const
{
    if (!IsOpen()) {
        return false;
    }
    for (ALuint source : ballSources_) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            return true;
        }
    }
    return false;
}

}  // namespace tidewick
