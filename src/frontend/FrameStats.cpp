// The frame-time counter.
#include "frontend/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "frontend/Canvas2D.h"

namespace frontend {

// The slot index uses the count before it is raised, so frame 60 lands in slot 0 again and the
// ring holds the latest 60 frames. The totals are never trimmed, and runAverage relies on them.
void FrameStats::add(const Times& t) {
    ring_[frames_ % kWindow] = t;
    ++frames_;
    total_.frameMs += t.frameMs;
    total_.gameMs += t.gameMs;
    total_.drawMs += t.drawMs;
}

FrameStats::Times FrameStats::average() const {
    Times a;
    // Until 60 frames have been added only the first frames_ slots are filled, and after that all
    // of them are. The slots' order does not matter to a sum.
    int n = static_cast<int>(std::min<int64_t>(frames_, kWindow));
    for (int i = 0; i < n; ++i) {
        a.frameMs += ring_[i].frameMs;
        a.gameMs += ring_[i].gameMs;
        a.drawMs += ring_[i].drawMs;
    }
    if (n > 0) a.frameMs /= n, a.gameMs /= n, a.drawMs /= n;
    return a;
}

FrameStats::Times FrameStats::runAverage() const {
    if (frames_ == 0) return {};
    double n = static_cast<double>(frames_);
    return {total_.frameMs / n, total_.gameMs / n, total_.drawMs / n};
}

std::string FrameStats::format(const Times& t) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "frame %.1f ms | game %.1f ms | draw %.1f ms", t.frameMs, t.gameMs, t.drawMs);
    return buf;
}

void FrameStats::draw(Canvas2D& canvas) const {
    if (!visible) return;
    // A drawable 1080 pixels high gives 24-pixel text; below 630 the floor of 14 applies.
    const float size = std::max(14.0f, canvas.size().y / 45.0f);
    std::string line = format(average());
    Vec2 m = canvas.measureText(line, size);
    const float pad = size * 0.4f;
    // y runs upwards, so the lower edge is the top minus the margin and the box's full height.
    Rect2D back{{pad, canvas.size().y - pad - m.y - 2 * pad}, {m.x + 2 * pad, m.y + 2 * pad}};
    canvas.rect(back, Vec4(0.0f, 0.0f, 0.0f, 0.6f));
    TextStyle style;
    style.size = size;
    style.color = Vec4(0.9f, 1.0f, 0.6f, 1.0f);
    style.align = Align::MiddleCenter;
    canvas.text(line, back, style);
}

}  // namespace frontend
