#include "app/sound/OpenAl.h"

#include <dlfcn.h>

namespace tidewick {

namespace {

// The runtime library's name in Debian's libopenal1.
constexpr const char* kLibrary = "libopenal.so.1";

template <typename Call>
bool Find(void* library, Call& call, const char* name)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

}  // namespace

bool OpenAl::Load()
{
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    const bool found =
        Find(library, alcOpenDevice, "alcOpenDevice") &&
        Find(library, alcCloseDevice, "alcCloseDevice") &&
        Find(library, alcCreateContext, "alcCreateContext") &&
        Find(library, alcMakeContextCurrent, "alcMakeContextCurrent") &&
        Find(library, alcDestroyContext, "alcDestroyContext") &&
        Find(library, alGetError, "alGetError") && Find(library, alGenSources, "alGenSources") &&
        Find(library, alDeleteSources, "alDeleteSources") &&
        Find(library, alGenBuffers, "alGenBuffers") &&
        Find(library, alDeleteBuffers, "alDeleteBuffers") &&
        Find(library, alBufferData, "alBufferData") && Find(library, alSourcei, "alSourcei") &&
        Find(library, alSourcef, "alSourcef") && Find(library, alSource3f, "alSource3f") &&
        Find(library, alGetSourcei, "alGetSourcei") &&
        Find(library, alSourcePlay, "alSourcePlay") &&
        Find(library, alSourceStop, "alSourceStop") &&
        Find(library, alSourceStopv, "alSourceStopv") && Find(library, alListenerf, "alListenerf");
    // Once loaded the library stays for the rest of the run: its own clean-up runs at exit, after
    // every device is closed.
    return found;
}

}  // namespace tidewick
