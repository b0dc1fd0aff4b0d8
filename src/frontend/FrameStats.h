// The frame-time counter (F3): frame, game-step and draw times averaged over the last frames and
// drawn in the top-left corner, plus the run's totals for the report at the end.
#pragma once

#include <cstdint>
#include <string>

namespace frontend {

class Canvas2D;

class FrameStats {
public:
    static constexpr int kWindow = 60;  // frames the shown figures average over

    struct Times {
        double frameMs = 0.0;  // the whole frame, wait for the screen included
        double gameMs = 0.0;   // world.step
        double drawMs = 0.0;   // the 3D and 2D passes until the drawing is done
    };

    void add(const Times& t);
    Times average() const;         // over the last kWindow frames
    Times runAverage() const;      // over every frame so far
    Times total() const { return total_; }
    int64_t frames() const { return frames_; }
    // "frame 16.6 ms | game 0.4 ms | draw 3.1 ms"
    static std::string format(const Times& t);

    bool visible = false;
    void draw(Canvas2D& canvas) const;

private:
    Times ring_[kWindow];
    int64_t frames_ = 0;
    Times total_;
};

}  // namespace frontend
