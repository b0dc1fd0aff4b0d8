// The frame times of a window run, scene by scene: each stretch of frames under one label (the
// scene, or a screen shown in it) keeps its frames, and sums them up as the average, the 1 % worst
// and the worst frame, game step and drawing apart. The frame that opened the stretch (whose step
// loaded the scene, or opened the screen) and the frame after it are kept apart from the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/FrameStats.h"

namespace frontend {

class SceneFrameTimes {
public:
    struct Spread {
        double average = 0.0;
        double worst1 = 0.0;  // the slowest frame of the fastest 99 %
        double worst = 0.0;
    };
    struct Stretch {
        std::string label;
        int64_t load = 0;
        FrameStats::Times opening;              // the frame that opened it
        std::vector<FrameStats::Times> frames;  // the frames after it
        Spread frame() const;
        Spread game() const;
        Spread draw() const;
    };

    // A frame under `label` after the scene's `load`-th load; a label or a load other than the last
    // frame's opens a new stretch (a level played again keeps its name).
    void add(const std::string& label, int64_t load, const FrameStats::Times& t);
    const std::vector<Stretch>& stretches() const { return stretches_; }

    // "label<TAB>frames<TAB>frame avg, 1 %, worst<TAB>game avg, worst<TAB>draw avg, worst<TAB>opening
    // frame, its game step<TAB>the frame after it", in milliseconds, one line per stretch.
    std::string report() const;

    static Spread spread(std::vector<double> ms);

private:
    std::vector<Stretch> stretches_;
};

}  // namespace frontend
