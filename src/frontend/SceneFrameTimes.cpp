// The frame times of a window run, scene by scene.
#include "frontend/SceneFrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace frontend {

namespace {

// Groups frame times into stretches and reduces each to an average, a 99th percentile and a worst
// value. add keeps the first frame of a stretch apart as its opening and appends the following
// ones; report then asks each stretch for its three spreads. Those go through one helper, which
// copies a single field out of the frames into a list that spread is free to sort. Nothing is
// cached, so each call works the figures out again.
template <typename Field>
SceneFrameTimes::Spread spreadOf(const std::vector<FrameStats::Times>& frames, Field field) {
    std::vector<double> ms;
    ms.reserve(frames.size());
    for (const FrameStats::Times& t : frames) ms.push_back(t.*field);
    return SceneFrameTimes::spread(std::move(ms));
}

}  // namespace

SceneFrameTimes::Spread SceneFrameTimes::spread(std::vector<double> ms) {
    Spread s;
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    for (double m : ms) s.average += m;
    s.average /= static_cast<double>(ms.size());
    s.worst = ms.back();
    // The frame at the 99th percentile: one frame in a hundred is slower.
    s.worst1 = ms[(ms.size() - 1) * 99 / 100];
    return s;
}

SceneFrameTimes::Spread SceneFrameTimes::Stretch::frame() const { return spreadOf(frames, &FrameStats::Times::frameMs); }
SceneFrameTimes::Spread SceneFrameTimes::Stretch::game() const { return spreadOf(frames, &FrameStats::Times::gameMs); }
SceneFrameTimes::Spread SceneFrameTimes::Stretch::draw() const { return spreadOf(frames, &FrameStats::Times::drawMs); }

void SceneFrameTimes::add(const std::string& label, int64_t load, const FrameStats::Times& t) {
    if (stretches_.empty() || stretches_.back().label != label || stretches_.back().load != load) {
        stretches_.push_back({label, load, t, {}});
        return;
    }
    stretches_.back().frames.push_back(t);
}

std::string SceneFrameTimes::report() const {
    std::string out;
    char line[256];
    for (const Stretch& s : stretches_) {
        const Spread f = s.frame(), g = s.game(), d = s.draw();
        // Stays 0.0 when the stretch ended with its opening frame.
        const double next = s.frames.empty() ? 0.0 : s.frames.front().frameMs;
        std::snprintf(line, sizeof line, "\t%zu\t%.1f\t%.1f\t%.1f\t%.2f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\n",
                      s.frames.size(), f.average, f.worst1, f.worst, g.average, g.worst, d.average, d.worst,
                      s.opening.frameMs, s.opening.gameMs, next);
        // The label is joined outside the fixed buffer, so a long one is not cut off.
        out += s.label + line;
    }
    return out;
}

}  // namespace frontend
