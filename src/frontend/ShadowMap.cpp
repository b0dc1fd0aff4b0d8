// The sun's shadow.
#include "frontend/ShadowMap.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/Gl.h"

namespace frontend {

using platform::Mat4;
using platform::Vec3;

// Owns a depth texture and the framebuffer that draws into it. After init succeeds, casters are
// drawn between begin and end with the matrix from lightViewProjection, and the scene then samples
// the texture. Destruction deletes the OpenGL objects, so the context must still be current unless
// shutdown has already run and zeroed the ids.
ShadowMap::~ShadowMap() { shutdown(); }

bool ShadowMap::init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // Compared in the look-up, filtered over the four nearest texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A look-up yields 1 where the tested depth is no farther from the sun than the stored one,
    // and 0 behind a caster.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour output is switched off, without which older desktop
    // OpenGL calls the framebuffer incomplete. The setting belongs to this framebuffer, not the
    // window's.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Zeroing the ids also makes ready() false.
    if (!complete) shutdown();
    return complete;
}

void ShadowMap::shutdown() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
}

Mat4 ShadowMap::lightViewProjection(Vec3 eye, Vec3 forward, Vec3 toLight) {
    Vec3 flat(forward.x, 0.0f, forward.z);
    const float flatLength = glm::length(flat);
    // Looking straight up or down leaves no ground direction to normalise, so the square centres
    // on the eye.
    flat = flatLength > 1e-4f ? flat / flatLength : Vec3(0.0f);
    Vec3 centre = eye + flat * (kHalfExtent * 0.55f);
    // lookAt breaks down when up is parallel to the view direction, as with an overhead sun.
    const Vec3 up = std::abs(toLight.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Looking from the origin makes this a pure rotation, so the texel grid stays put while the
    // eye moves.
    Mat4 view = glm::lookAt(Vec3(0.0f), -toLight, up);
    // Snap the centre to whole texels in the sun's view.
    const float texel = 2.0f * kHalfExtent / static_cast<float>(kSize);
    Vec3 c = Vec3(view * platform::Vec4(centre, 1.0f));
    // A texel is 72 / 1024 = 0.0703 metres, so 10.0 snaps down to 142 texels, 9.984.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // The view looks down -z, so depths are negated: c.z = -30 gives a range of -50 to 110.
    const Mat4 projection = glm::ortho(c.x - kHalfExtent, c.x + kHalfExtent, c.y - kHalfExtent, c.y + kHalfExtent,
                                       -c.z - kDepthRange * 0.5f, -c.z + kDepthRange * 0.5f);
    return projection * view;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // glClear leaves depth untouched while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::end(int viewportWidth, int viewportHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewportWidth, viewportHeight);
}

}  // namespace frontend
