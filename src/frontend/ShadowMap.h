// The sun's shadow: a depth picture of the shapes around the player seen from the sun, which the
// scene shader compares against to darken what lies behind a caster. It covers a square of ground
// ahead of the eye and moves in whole texels, so shadow edges do not crawl as the player turns.
#pragma once

#include "platform/core/Component.h"

namespace frontend {

class ShadowMap {
public:
    static constexpr int kSize = 1024;         // texels along a side
    static constexpr float kHalfExtent = 36.0f;  // metres from the centre to an edge
    static constexpr float kDepthRange = 160.0f;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool init();  // false when the context cannot render depth to a texture: then nothing is shadowed
    void shutdown();
    bool ready() const { return framebuffer_ != 0; }

    // The sun's view-projection for a view from `eye` looking along `forward`, towards `toLight`.
    static platform::Mat4 lightViewProjection(platform::Vec3 eye, platform::Vec3 forward, platform::Vec3 toLight);

    // Binds the depth target and clears it; `end` restores the window's framebuffer and viewport.
    void begin();
    void end(int viewportWidth, int viewportHeight);
    unsigned texture() const { return texture_; }

private:
    unsigned framebuffer_ = 0, texture_ = 0;
};

}  // namespace frontend
