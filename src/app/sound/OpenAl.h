#pragma once

#include <AL/al.h>
#include <AL/alc.h>

namespace tidewick {

// The calls of OpenAL Soft the game makes, found in the library once the sound thread loads it.
// The game does not link the library: loading it and the sound libraries it brings would be paid
// for before the splash screen, on the interface thread; loaded here it costs that thread
// nothing. Without the library every call is missing and the game is silent.
struct OpenAl {
    LPALCOPENDEVICE alcOpenDevice = nullptr;
    LPALCCLOSEDEVICE alcCloseDevice = nullptr;
    LPALCCREATECONTEXT alcCreateContext = nullptr;
    LPALCMAKECONTEXTCURRENT alcMakeContextCurrent = nullptr;
    LPALCDESTROYCONTEXT alcDestroyContext = nullptr;
    LPALGETERROR alGetError = nullptr;
    LPALGENSOURCES alGenSources = nullptr;
    LPALDELETESOURCES alDeleteSources = nullptr;
    LPALGENBUFFERS alGenBuffers = nullptr;
    LPALDELETEBUFFERS alDeleteBuffers = nullptr;
    LPALBUFFERDATA alBufferData = nullptr;
    LPALSOURCEI alSourcei = nullptr;
    LPALSOURCEF alSourcef = nullptr;
    LPALSOURCE3F alSource3f = nullptr;
    LPALGETSOURCEI alGetSourcei = nullptr;
    LPALSOURCEPLAY alSourcePlay = nullptr;
    LPALSOURCESTOP alSourceStop = nullptr;
    LPALSOURCESTOPV alSourceStopv = nullptr;
    LPALLISTENERF alListenerf = nullptr;

    // Loads the library and finds every call; false when it or one of them is missing, and then
    // none may be made.
    bool Load();
};

}  // namespace tidewick
