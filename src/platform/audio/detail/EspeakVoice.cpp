// Speech through eSpeak NG, synchronously, into memory: nothing is played by the library itself.
#include "platform/audio/detail/EspeakVoice.h"

#include <mutex>

#ifdef BREACHPOINT_HAVE_ESPEAK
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

struct Engine {
    int rate = 0;  // 0: could not start
    std::string problem;
    Engine() {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            rate = 0;
            problem = "eSpeak NG could not start (is espeak-ng-data installed?)";
            return;
        }
        espeak_SetSynthCallback(collect);
        espeak_SetVoiceByName("en");
        // A clipped radio voice: quick and a little low.
        espeak_SetParameter(espeakRATE, 190, 0);
        espeak_SetParameter(espeakPITCH, 40, 0);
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
    const espeak_ERROR e = espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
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
