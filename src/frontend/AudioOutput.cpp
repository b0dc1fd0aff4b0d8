// The sound device.
#include "frontend/AudioOutput.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "frontend/QuietLibraries.h"

namespace frontend {

namespace {
// Connects the mixer to an SDL audio device that is opened on the first play. SDL then calls back
// on its own thread for samples, and the byte count is turned into stereo float frames: 8192 bytes
// are 1024 frames of 8 bytes.
void pull(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

AudioOutput::~AudioOutput() {
    // Closing the device ends the callbacks before mixer_, which they use, is destroyed.
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioOutput::open() {
    // Set before anything can fail, so a failed open is not repeated on later plays.
    tried_ = true;
    // The sound libraries SDL tries print their own failures; the one line below says what matters.
    prepareRuntimeFolder();
    std::optional<StderrMuted> muted(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        muted.reset();
        log_.warning(std::string("no sound device; playing silently (") + SDL_GetError() + ")");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = pull;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    muted.reset();
    if (!device_) {
        log_.warning(std::string("no sound device; playing silently (") + SDL_GetError() + ")");
        // Balances the successful init here, because the destructor only does so when a device is
        // open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; 0 starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
}

VoiceId AudioOutput::play(std::string_view clipName, float lengthSeconds, float volume, float pitch, bool loop,
                          float startSeconds) {
    prepare();
    return mixer_.play(clipName, lengthSeconds, volume, pitch, loop, startSeconds);
}

}  // namespace frontend
