// The 3D pass's shader programs: the lit scene (sun with its shadow, sky-and-ground ambient, fog,
// the surfaces painted from noise), the sun's depth pass and the sky behind everything.
#pragma once

namespace frontend::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace frontend::shaders
