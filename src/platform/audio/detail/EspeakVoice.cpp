// Speech through eSpeak NG, synchronously, into memory: nothing is played by the library itself.
// The library is opened at the first line spoken: only a window speaks, and the library pulls in
// the sound servers' clients, which a headless run has no use for.
#include "platform/audio/detail/EspeakVoice.h"

#include <mutex>
#include <type_traits>

#ifdef BREACHPOINT_HAVE_ESPEAK
#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>
#endif

namespace platform::detail {

#ifdef BREACHPOINT_HAVE_ESPEAK
namespace {

std::vector<int16_t>* target = nullptr;  // the samples of the line being spoken

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0 && target) target->insert(target->end(), wav, wav + count);
    return 0;  // go on
}

// The library's calls, looked up once it is open.
struct Library {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_Synchronize) synchronize = nullptr;

    // Opens the library; the reason in `problem` when it, or one of its calls, is not there.
    bool open(std::string& problem) {
        // Kept open to the end of the process, as its global state is.
        void* handle = dlopen(BREACHPOINT_ESPEAK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            problem = std::string("eSpeak NG could not be opened (") + (why ? why : BREACHPOINT_ESPEAK_LIBRARY) +
                      "; is libespeak-ng1 installed?)";
            return false;
        }
        bool found = true;
        auto find = [&](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
            found = found && call;
        };
        find(initialize, "espeak_Initialize");
        find(setSynthCallback, "espeak_SetSynthCallback");
        find(setVoiceByName, "espeak_SetVoiceByName");
        find(setParameter, "espeak_SetParameter");
        find(synth, "espeak_Synth");
        find(synchronize, "espeak_Synchronize");
        if (!found) problem = "eSpeak NG lacks a call the game speaks through (" BREACHPOINT_ESPEAK_LIBRARY ")";
        return found;
    }
};

struct Engine {
    Library speech;
    int rate = 0;  // 0: could not start
    std::string problem;
    Engine() {
        if (!speech.open(problem)) return;
        rate = speech.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            rate = 0;
            problem = "eSpeak NG could not start (is espeak-ng-data installed?)";
            return;
        }
        speech.setSynthCallback(collect);
        speech.setVoiceByName("en");
        // A clipped radio voice: quick and a little low.
        speech.setParameter(espeakRATE, 190, 0);
        speech.setParameter(espeakPITCH, 40, 0);
    }
};

}  // namespace

bool speakText(std::string_view text, std::vector<int16_t>& samples, int& sampleRate, std::string& problem) {
    static std::mutex lock;
    std::lock_guard guard(lock);
    static Engine engine;
    if (!engine.rate) {
        problem = engine.problem;
        return false;
    }
    samples.clear();
    target = &samples;
    const std::string line(text);
    const espeak_ERROR e = engine.speech.synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    engine.speech.synchronize();
    target = nullptr;
    if (e != EE_OK) {
        problem = "eSpeak NG could not speak the line";
        return false;
    }
    sampleRate = engine.rate;
    return true;
}

#else

bool speakText(std::string_view, std::vector<int16_t>&, int&, std::string& problem) {
    problem = "this build has no speech library (install libespeak-ng-dev and build again)";
    return false;
}

#endif

}  // namespace platform::detail
