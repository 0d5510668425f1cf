/*
 * Plays synthesised samples through OpenAL: the balls take turns on a small ring of voices, and
 * the murmur loops on a voice of its own. Open() must come first, as it loads the library and
 * creates the context, sources and buffers; the other calls test that context and return early
 * without it. The murmur needs LoadMurmur() before a gain above 0 can make it heard.
 */
#include "app/sound/SoundDevice.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace tidewick {

namespace {

void Fill(const OpenAl& al, ALuint buffer, const synth::Samples& sound)
{
    const std::vector<std::int16_t> pcm = synth::ToPcm16(sound);
    // OpenAL wants the size in bytes: 1000 samples are passed as 2000.
    al.alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                    static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), synth::kSampleRate);
}

// Every voice sounds where the listener stands: the game's sounds have no place on the field.
void CentreOn(const OpenAl& al, ALuint source)
{
    al.alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    al.alSource3f(source, AL_POSITION, 0, 0, 0);
}

bool HasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    // A list that cannot be opened or is empty counts as no card, just like one whose first line
    // says so.
    return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

}  // namespace

void QuietenDriversWithoutACard()
{
    // The last argument, 0, keeps a value already in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Without a card only a sound server can play; the card drivers would print their errors.
    if (std::getenv("ALSOFT_DRIVERS") == nullptr && !HasSoundCard()) {
        setenv("ALSOFT_DRIVERS", "pulse", 0);
    }
}

bool SoundDevice::Open()
{
    if (!al_.Load()) {
        return false;
    }
    ALCdevice* device = al_.alcOpenDevice(nullptr);
    if (device == nullptr) {
        return false;
    }
    ALCcontext* context = al_.alcCreateContext(device, nullptr);
    if (context == nullptr || al_.alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            al_.alcDestroyContext(context);
        }
        al_.alcCloseDevice(device);
        return false;
    }
    // Kept only once the context is current: after a failure above both stay null, and the
    // destructor has nothing to release.
    device_ = device;
    context_ = context;
    al_.alGenSources(kBallVoices, ballSources_.data());
    al_.alGenBuffers(kBallVoices, ballBuffers_.data());
    al_.alGenSources(1, &murmurSource_);
    al_.alGenBuffers(1, &murmurBuffer_);
    for (ALuint source : ballSources_) {
        CentreOn(al_, source);
    }
    CentreOn(al_, murmurSource_);
    al_.alSourcei(murmurSource_, AL_LOOPING, AL_TRUE);
    return al_.alGetError() == AL_NO_ERROR;
}

SoundDevice::~SoundDevice()
{
    if (context_ == nullptr) {
        return;
    }
    al_.alSourceStopv(kBallVoices, ballSources_.data());
    al_.alSourceStop(murmurSource_);
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source; the context must go before its device.
    al_.alDeleteSources(kBallVoices, ballSources_.data());
    al_.alDeleteSources(1, &murmurSource_);
    al_.alDeleteBuffers(kBallVoices, ballBuffers_.data());
    al_.alDeleteBuffers(1, &murmurBuffer_);
    al_.alcMakeContextCurrent(nullptr);
    al_.alcDestroyContext(context_);
    al_.alcCloseDevice(device_);
}

void SoundDevice::SetMasterGain(double gain)
{
    if (IsOpen()) {
        al_.alListenerf(AL_GAIN, static_cast<ALfloat>(gain));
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
    // OpenAL will not refill a buffer attached to a source, nor change the buffer of a playing
    // one, so the voice is stopped and emptied first.
    al_.alSourceStop(source);
    al_.alSourcei(source, AL_BUFFER, 0);
    Fill(al_, buffer, sound);
    al_.alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    al_.alSourcePlay(source);
}

void SoundDevice::LoadMurmur(const synth::Samples& murmur)
{
    if (!IsOpen()) {
        return;
    }
    al_.alSourceStop(murmurSource_);
    al_.alSourcei(murmurSource_, AL_BUFFER, 0);
    Fill(al_, murmurBuffer_, murmur);
    al_.alSourcei(murmurSource_, AL_BUFFER, static_cast<ALint>(murmurBuffer_));
    murmurPlaying_ = false;
}

void SoundDevice::SetMurmurGain(double gain)
{
    if (!IsOpen()) {
        return;
    }
    al_.alSourcef(murmurSource_, AL_GAIN, static_cast<ALfloat>(gain));
    const bool play = gain > 0;
    // Playing a source that already plays would start it over, so going from 0.3 to 0.5 only
    // changes the loudness; dropping to 0 stops the loop, and the next gain above 0 starts it from
    // the beginning.
    if (play && !murmurPlaying_) {
        al_.alSourcePlay(murmurSource_);
    } else if (!play && murmurPlaying_) {
        al_.alSourceStop(murmurSource_);
    }
    murmurPlaying_ = play;
}

bool SoundDevice::BallsPlaying() const
{
    // Without a device nothing plays, so a caller waiting for the balls to end is not kept
    // waiting.
    if (!IsOpen()) {
        return false;
    }
    for (ALuint source : ballSources_) {
        ALint state = AL_STOPPED;
        al_.alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            return true;
        }
    }
    return false;
}

}  // namespace tidewick
