// The 3D pass's shader programs.
#include "frontend/SceneShaders.h"

namespace frontend::shaders {

// Holds the GLSL sources of three programs: the lit scene, the sun's depth pass and the sky. ATTR,
// VARY, FRAG, TEX and CORE33 are not defined in these strings, so whatever builds the programs has
// to supply them. With CORE33 the object data arrives as instance attributes, otherwise as
// uniforms set before each draw. The scene's vertex stage hands on positions in object, world and
// light space, and its fragment stage uses them for patterns, lighting and shadow. Uniforms are
// found by name, so a name changed on one side only gets location -1 and its value is silently
// ignored.
const char* const kSceneVertex = R"(
ATTR vec3 aPosition;
ATTR vec3 aNormal;
#ifdef CORE33
ATTR vec4 aModel0;
ATTR vec4 aModel1;
ATTR vec4 aModel2;
ATTR vec4 aModel3;
ATTR vec4 aColor;
ATTR vec4 aSurface;
#else
uniform mat4 uModel;
uniform vec4 uColor;
uniform vec4 uSurface;
#endif
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
VARY vec3 vNormal;
VARY vec4 vColor;
VARY vec3 vWorld;
VARY vec3 vObject;
VARY vec3 vObjectNormal;
VARY vec3 vHalf;
VARY vec4 vSurface;
VARY vec4 vLight;
void main() {
#ifdef CORE33
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vColor = aColor;
    vSurface = aSurface;
#else
    mat4 model = uModel;
    vColor = uColor;
    vSurface = uSurface;
#endif
    // For a rotation and scale, the inverse transpose is the matrix itself over the squared scales.
    mat3 m = mat3(model[0].xyz, model[1].xyz, model[2].xyz);
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vNormal = m * (aNormal / scale2);
    // Metres in the object's own axes, for patterns that follow a box's sides.
    vec3 scale = sqrt(scale2);
    vObject = aPosition * scale;
    vHalf = 0.5 * scale;
    vObjectNormal = aNormal;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(
VARY vec3 vNormal;
VARY vec4 vColor;
VARY vec3 vWorld;
VARY vec3 vObject;
VARY vec3 vObjectNormal;
VARY vec3 vHalf;
VARY vec4 vSurface;
VARY vec4 vLight;
uniform vec3 uLightDirection;
uniform vec3 uEye;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uShadows;  // 0: no shadow map this frame
#ifdef CORE33
uniform sampler2DShadow uShadowMap;
#endif

// A hash without sine: a few multiplies, cheap on a software rasteriser.
float hash(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
float fbm(vec2 p) { return 0.65 * noise(p) + 0.35 * noise(p * 2.7 + 13.1); }

// Coordinates across the face of the object that this fragment lies on (u runs along the face,
// v up it, or the second horizontal axis on a top face).
vec2 faceCoords(vec3 o, vec3 n) {
    vec3 a = abs(n);
    if (a.y > a.x && a.y > a.z) return o.xz;
    return a.x > a.z ? o.zy : o.xy;
}
// The distance from the fragment to the nearest edge of its face, in metres.
float edgeDistance(vec3 o, vec3 n, vec3 halfSize) {
    vec3 d = halfSize - abs(o);
    vec3 a = abs(n);
    if (a.y > a.x && a.y > a.z) return min(d.x, d.z);
    return a.x > a.z ? min(d.z, d.y) : min(d.x, d.y);
}

float shadowAt(vec4 lightClip, float slope) {
#ifdef CORE33
    if (uShadows < 0.5) return 1.0;
    vec3 p = lightClip.xyz / lightClip.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.004 * slope;
    // One filtered look-up compares the four nearest texels: soft enough edges for one tap.
    return TEX(uShadowMap, vec3(p.xy, p.z - bias));
#else
    return 1.0;
#endif
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 on = normalize(vObjectNormal);
    int surface = int(vSurface.x + 0.5);
    float seed = vSurface.y * 37.0;
    vec3 albedo = vColor.rgb;
    vec2 uv = faceCoords(vObject, on) + seed;
    vec2 wuv = faceCoords(vWorld, n);
    float shine = 0.0;
    if (surface == 1) {  // concrete: speckle, stains and the joints of cast panels
        float grain = fbm(uv * 9.0) * 0.12 + fbm(uv * 0.7) * 0.14;
        float joint = step(fract(uv.x / 4.0), 0.006) + step(fract(uv.y / 2.0), 0.008);
        albedo *= (0.9 + grain - 0.07) * (1.0 - 0.25 * min(joint, 1.0));
    } else if (surface == 2) {  // metal siding: vertical ribs and rain streaks
        float rib = 0.5 + 0.5 * sin(uv.x * 6.2832 / 0.35);
        float streak = noise(vec2(uv.x * 3.0, uv.y * 0.25));
        albedo *= 0.82 + 0.16 * rib - 0.12 * streak;
        shine = 0.15;
    } else if (surface == 3) {  // container: corrugated sides, a darker frame, worn paint
        float rib = 0.5 + 0.5 * sin(uv.x * 6.2832 / 0.28);
        float edge = edgeDistance(vObject, on, vHalf);
        albedo *= edge < 0.12 ? 0.6 : 0.78 + 0.2 * rib;
        albedo *= 0.92 + 0.12 * fbm(uv * 3.0);
        shine = 0.3;
    } else if (surface == 4) {  // wood: planks with dark gaps and grain
        float plank = fract(uv.y / 0.2);
        float grain = noise(vec2(uv.x * 1.5, uv.y * 40.0));
        albedo *= (0.82 + 0.22 * grain) * (plank < 0.06 ? 0.55 : 1.0);
    } else if (surface == 5) {  // ground: asphalt grain, worn patches and tufts of grass
        float grain = noise(wuv * 14.0);
        float patch = noise(wuv * 0.08);
        float grass = smoothstep(0.55, 0.75, fbm(wuv * 0.23 + 5.0));
        vec3 asphalt = vColor.rgb * vec3(0.75, 0.76, 0.8) * (0.8 + 0.35 * patch);
        vec3 green = vec3(0.30, 0.40, 0.18) * (0.8 + 0.4 * grain);
        albedo = mix(asphalt, green, grass) * (0.95 + 0.1 * grain);
    } else if (surface == 6) {  // glass: a faint sky reflection
        shine = 0.8;
    } else if (surface == 7) {  // cloth: a fine weave
        albedo *= 0.93 + 0.1 * noise(uv * 30.0);
    } else if (surface == 8) {  // metal plates: brushed streaks, dark seams at the edges
        float edge = edgeDistance(vObject, on, vHalf);
        albedo *= (0.86 + 0.14 * noise(vec2(uv.x * 40.0, uv.y * 2.0))) * (edge < 0.025 ? 0.6 : 1.0);
        shine = 0.6;
    }
    float diffuse = max(dot(n, uLightDirection), 0.0);
    float shadow = diffuse > 0.0 ? shadowAt(vLight, 1.0 - diffuse) : 1.0;
    vec3 ambient = mix(uGroundColor, uSkyColor, 0.5 + 0.5 * n.y);
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 halfway = normalize(uLightDirection + toEye / max(distance, 1e-4));
    float specular = shine * pow(max(dot(n, halfway), 0.0), 24.0) * shadow;
    vec3 sun = vec3(1.0, 0.95, 0.85);
    vec3 lit = albedo * (ambient + sun * 0.85 * diffuse * shadow) + sun * specular;
    float fog = 1.0 - exp(-uFogDensity * distance);
    if (surface == 9) {  // a lamp shines its own colour and burns through the haze
        lit = vColor.rgb * 1.4;
        fog *= 0.4;
    }
    FRAG = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

// Places vertices with the same model matrix and the same uLightViewProjection as the scene shader
// uses for vLight, so the depth stored here and the depth compared there describe the same point.
// A change to the transform in one has to be made in the other, or shadows would drift from their
// shapes. The colour and surface attributes, enabled in the shared vertex arrays, are simply not
// read.
const char* const kShadowVertex = R"(
ATTR vec3 aPosition;
ATTR vec3 aNormal;
#ifdef CORE33
ATTR vec4 aModel0;
ATTR vec4 aModel1;
ATTR vec4 aModel2;
ATTR vec4 aModel3;
#else
uniform mat4 uModel;
#endif
uniform mat4 uLightViewProjection;
void main() {
#ifdef CORE33
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#else
    mat4 model = uModel;
#endif
    gl_Position = uLightViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// The colour is a placeholder: drawShadows masks colour writes, and the depth that OpenGL writes
// by itself is the result.
const char* const kShadowFragment = R"(
void main() { FRAG = vec4(1.0); }
)";

// One triangle over the whole screen; each pixel's view ray comes from the inverse view-projection.
const char* const kSkyVertex = R"(
ATTR vec2 aCorner;
VARY vec2 vNdc;
void main() {
    vNdc = aCorner;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// Takes the pixel's points on the near and far planes back to world space; after the division by
// w, their difference is the view direction, so the eye position is not needed. The test on up
// also keeps pow away from a negative base, for which GLSL defines no result. Below the horizon
// the ground colour is complete at up = -1/6; at -0.1 it is 60 % there. The sun is a tight disc
// (power 600) inside a wide, weak glow (power 12), and expects uLightDirection at length one, as
// drawSky sends it.
const char* const kSkyFragment = R"(
VARY vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGroundColor;
uniform vec3 uLightDirection;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = ray.y;
    vec3 sky = up > 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : mix(uHorizon, uGroundColor, min(-up * 6.0, 1.0));
    float toSun = max(dot(ray, uLightDirection), 0.0);
    sky += vec3(1.0, 0.9, 0.7) * (pow(toSun, 600.0) * 2.0 + pow(toSun, 12.0) * 0.18);
    FRAG = vec4(sky, 1.0);
}
)";

}  // namespace frontend::shaders
