// Voice lines that speak: a clip given a line of text is spoken into its samples at first use and
// kept. When no voice can speak (a build or machine without the speech library), the clip keeps its
// synthesised sound and the log says so once. Headless runs never ask, so they need no voice.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"

namespace platform {

class Speech : public Service {
public:
    explicit Speech(World& world) : Service(world) {}

    // The line a clip says.
    void setLine(std::string clip, std::string text);
    const std::string* lineOf(std::string_view clip) const;

    // The clip's line spoken as mono samples in -1..1 at `sampleRate`, exactly `length` seconds long
    // (padded with silence, or cut short with a fade); null when the clip has no line or no voice
    // can speak.
    std::shared_ptr<const std::vector<float>> spoken(std::string_view clip, float lengthSeconds, int sampleRate);

    // `text` spoken as mono samples in -1..1 at `sampleRate`, as long as the voice takes; empty with
    // `problem` said when no voice can speak.
    static std::vector<float> render(std::string_view text, int sampleRate, std::string& problem);
    // Spoken samples fitted to a clip of `lengthSeconds`: padded with silence, or cut short with a
    // fade. Empty stays empty.
    static std::vector<float> fitted(std::vector<float> wave, float lengthSeconds, int sampleRate);

private:
    std::map<std::string, std::string, std::less<>> lines_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>, std::less<>> cache_;
    bool reported_ = false;
};

}  // namespace platform
