#include "engine/desktop/scene/Shaders.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/mesh/Mesh.h"

namespace {

/// In the order of the bits of `Shaders::Feature`.
constexpr std::array kFeatureNames{"JOINTED",      "TOON",           "TEXTURED",   "DISSOLVE",
                                   "POINT_LIGHTS", "LENS",           "DEPTH_BLUR", "RADIAL_BLUR",
                                   "MOTION_BLUR",  "COMPACT_JOINTS", "GRADED",     "SHADOW",
                                   "LIT_IN_PLACE", "ILLUMINATED",    "LAYERED",    "FIRST_LEVEL"};

constexpr std::string_view kCommon = R"(
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec4 uFogRange;  // start, 1 / length
float Fog(vec3 point) { return clamp((distance(point, uEye) - uFogRange.x) * uFogRange.y, 0.0, 1.0); }
float Hash(vec3 cell) { return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
)";

// The post effects' colour grading, done as each colour is written, which spares the pass over the finished picture.
// It is affine, so it commutes with blending: a colour that blending adds to what is there takes none of its lift.
// A world caught for the post pass is graded there instead, and a world without grading is written as it is: their
// programs leave the grading out, which spares the driver about a seventh of its work on a battle's picture.
constexpr std::string_view kGrading = R"(
#ifdef GRADED
uniform vec4 uWorldGrade;  // vignette, contrast, saturation, share of the contrast's lift that this blending keeps
uniform vec4 uPicture;     // the size of a pixel as a share of the picture
vec3 Graded(vec3 color, float lift) {
  vec2 fromCenter = gl_FragCoord.xy * uPicture.xy - 0.5;
  // Contrast turns about a dark grey, as in the post effects.
  color = color * uWorldGrade.y + 0.33 * (1.0 - uWorldGrade.y) * lift;
  color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uWorldGrade.z);
  return color * max(1.0 - uWorldGrade.x * dot(fromCenter, fromCenter) * 3.5, 0.0);
}
// With the share of the lift that the draw's blending keeps.
vec3 GradedAsBlended(vec3 color) { return Graded(color, uWorldGrade.w); }
#else
vec3 Graded(vec3 color, float lift) { return color; }
vec3 GradedAsBlended(vec3 color) { return color; }
#endif
)";

constexpr std::string_view kMeshInput = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aJointGlow;
// Three rows of each matrix: of each joint of a figure, or of each copy of a rigid mesh. A figure's joints may come
// instead as two rows each, a quaternion and then the move and the scale. Each way is a program of its own: the
// software renderer works both sides of a branch for every vertex.
uniform vec4 uJoints[MAX_JOINTS * 3];
#ifdef LIT_IN_PLACE
// Copies that stand still are laid out in the world once, with the light that their lamps give each vertex.
layout(location = 5) in vec3 aLamps;
#endif

vec3 Turned(vec4 q, vec3 v) { return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v); }

void Place(out vec3 point, out vec3 normal) {
#if defined(LIT_IN_PLACE)
  point = aPosition;
  normal = aNormal;
#elif defined(JOINTED) && defined(COMPACT_JOINTS)
  int index = int(aJointGlow.x);
  vec4 turn = uJoints[index * 2], moveAndScale = uJoints[index * 2 + 1];
  point = Turned(turn, aPosition) * moveAndScale.w + moveAndScale.xyz;
  normal = normalize(Turned(turn, aNormal));
#else
#ifdef JOINTED
  int row = int(aJointGlow.x) * 3;
#else
  int row = gl_InstanceID * 3;
#endif
  mat3x4 joint = mat3x4(uJoints[row], uJoints[row + 1], uJoints[row + 2]);
  point = vec4(aPosition, 1.0) * joint;
  normal = normalize(vec4(aNormal, 0.0) * joint);
#endif
}
)";

constexpr std::string_view kScreenTriangle = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The light that a surface gives off. Where nothing colours a lit surface after its vertex shader but the fog, it is
// added at its corners, which spares each of its pixels the sum: a share of the little that such a pixel costs. A
// figure in toon light, most of a crowd, has a program that adds it at each pixel only while it gives off any. The
// rarer textured and dissolving surfaces always add it there, which spares the device their programs' twins.
constexpr std::string_view kIllumination = R"(
#if !defined(TEXTURED) && !defined(DISSOLVE) && !defined(TOON)
#define ILLUMINATED_CORNERS
#elif defined(TEXTURED) || defined(DISSOLVE) || defined(ILLUMINATED)
#define ILLUMINATED_PIXELS
#endif
)";

constexpr std::string_view kSurfaceVertex = R"(
uniform vec4 uTint, uIllumination, uSunColor, uAmbientSky, uAmbientGround, uUvTransform;
// The lamps of each copy, MAX_LIGHTS apiece. A place's w is 1 / range.
uniform vec4 uLightPlaces[MAX_LIGHTS * MAX_COPIES], uLightColors[MAX_LIGHTS * MAX_COPIES];
uniform vec3 uToSun;
out vec3 vColor;
#ifdef TOON
out vec4 vTerms;  // towards the light, rim, glow, fog
#else
out float vFog;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef DISSOLVE
out vec3 vLocal;
#endif

void main() {
  vec3 point, normal;
  Place(point, normal);
  gl_Position = uViewProjection * vec4(point, 1.0);
  float glow = aJointGlow.y / 255.0;

  vec3 lamps = vec3(0.0);
#if defined(LIT_IN_PLACE)
  lamps = aLamps;
#elif defined(POINT_LIGHTS)
#ifdef JOINTED
  const int firstLamp = 0;
#else
  int firstLamp = gl_InstanceID * MAX_LIGHTS;
#endif
  for (int i = firstLamp; i < firstLamp + MAX_LIGHTS; ++i) {
    vec3 toLight = (uLightPlaces[i].xyz - point) * uLightPlaces[i].w;
    float reach = max(1.0 - dot(toLight, toLight), 0.0);
    lamps += uLightColors[i].rgb * (reach * reach * clamp(dot(normal, toLight) * 4.0 + 0.4, 0.0, 1.0));
  }
#endif

#ifdef TOON
  vColor = aColor.rgb * uTint.rgb * (1.0 + lamps * 0.15);
  float edge = 1.0 - dot(normal, normalize(uEye - point));
  vTerms = vec4(dot(normal, uToSun), edge + normal.y * 0.15, glow, Fog(point) * 0.6);
#else
  vec3 light = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5) + lamps +
               uSunColor.rgb * max(dot(normal, uToSun), 0.0);
  vColor = aColor.rgb * uTint.rgb * mix(light, vec3(1.0), glow);
  vFog = Fog(point) * (1.0 - glow * 0.5);
#ifdef ILLUMINATED_CORNERS
  vColor += uIllumination.rgb;
#endif
#endif
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef DISSOLVE
  vLocal = aPosition;
#endif
}
)";

constexpr std::string_view kSurfaceFragment = R"(
uniform vec4 uTint, uIllumination, uToonLit, uToonShade, uToonRim, uDissolve;
uniform sampler2D uTexture;
in vec3 vColor;
#ifdef TOON
in vec4 vTerms;
#else
in float vFog;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef DISSOLVE
in vec3 vLocal;
#endif
out vec4 oColor;

void main() {
  vec3 color = vColor;
#ifdef TEXTURED
  color *= texture(uTexture, vUv).rgb;
#endif
#ifdef TOON
  vec3 light = mix(uToonShade.rgb, uToonLit.rgb, clamp(vTerms.x * 9.0 - 0.6, 0.0, 1.0)) + vTerms.x * 0.07;
  color = color * mix(light, vec3(1.0), vTerms.z) + uToonRim.rgb * clamp(vTerms.y * 8.0 - 5.6, 0.0, 1.0);
  float fog = vTerms.w;
#else
  float fog = vFog;
#endif
#ifdef DISSOLVE
  float left = Hash(floor(vLocal * 24.0)) - uDissolve.a;
  if (left <= 0.0) discard;
  if (left < 0.12) color = uDissolve.rgb;
#endif
#ifdef ILLUMINATED_PIXELS
  color += uIllumination.rgb;
#endif
  oColor = vec4(GradedAsBlended(mix(color, uFogColor.rgb, fog)), uTint.a);
}
)";

// Ink lines, outlines, silhouettes and shadows: the mesh in one colour, swollen on screen or flattened. A shadow's
// program reads neither the normals nor the mesh's own colour.
constexpr std::string_view kFlatVertex = R"(
uniform vec4 uColor;
#ifdef SHADOW
uniform mat4 uFlatten;
#else
uniform vec4 uSwell;  // in clip space across and up, distance towards the eye, share of the mesh's own colour
#endif
out vec4 vColor;
void main() {
  vec3 point, normal;
  Place(point, normal);
#ifdef SHADOW
  point = (uFlatten * vec4(point, 1.0)).xyz;
  vColor = vec4(mix(uColor.rgb, uFogColor.rgb, Fog(point) * 0.6), uColor.a);
  gl_Position = uViewProjection * vec4(point, 1.0);
#else
  vColor = vec4(mix(uColor.rgb + aColor.rgb * uSwell.w, uFogColor.rgb, Fog(point) * 0.6), uColor.a);
  gl_Position = uViewProjection * vec4(point + normalize(uEye - point) * uSwell.z, 1.0);
  vec2 outward = (uViewProjection * vec4(normal, 0.0)).xy / max(uSwell.xy, 1e-9);
  gl_Position.xy += outward / max(length(outward), 1e-6) * uSwell.xy * gl_Position.w;
#endif
}
)";

constexpr std::string_view kFlatFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(Graded(vColor.rgb, 1.0), vColor.a); }
)";

constexpr std::string_view kDistortionVertex = R"(
out vec2 vOffset;
void main() {
  vec3 point, normal;
  Place(point, normal);
  gl_Position = uViewProjection * vec4(point, 1.0);
  vOffset = aUv * 2.0 - 1.0;
}
)";

constexpr std::string_view kDistortionFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uRipple;  // size of a pixel, strength
in vec2 vOffset;
out vec4 oColor;
void main() {
  float radius = length(vOffset);
  vec2 bend = vOffset * sin(radius * 12.0) * max(1.0 - radius, 0.0) * uRipple.z;
  oColor = texture(uTexture, gl_FragCoord.xy * uRipple.xy + bend);
}
)";

constexpr std::string_view kStreamVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec4 vColor;
out vec2 vUv;
#ifdef LAYERED
// v comes with twice the layer of its page added, and lies within 0 to 1 without it.
flat out float vLayer;
#endif
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor * (1.0 - Fog(aPosition) * 0.85);
  vUv = aUv;
#ifdef LAYERED
  vLayer = floor(aUv.y * 0.5);
  vUv.y = aUv.y - 2.0 * vLayer;
#endif
}
)";

constexpr std::string_view kStreamFragment = R"(
#ifdef LAYERED
uniform highp sampler2DArray uPages;
flat in float vLayer;
#else
uniform sampler2D uTexture;
#endif
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;
void main() {
#if defined(LAYERED) && defined(FIRST_LEVEL)
  // The same texels as the filtered read, which works out the level from how far apart the pixels' places are.
  oColor = vColor * textureLod(uPages, vec3(vUv, vLayer), 0.0);
#elif defined(LAYERED)
  oColor = vColor * texture(uPages, vec3(vUv, vLayer));
#elif defined(TEXTURED)
  oColor = vColor * texture(uTexture, vUv);
#else
  oColor = vColor;
#endif
  // The colour is multiplied by its alpha, and keeps as much of the lift as it covers.
  oColor.rgb = Graded(oColor.rgb, oColor.a);
}
)";

// Copies of a rigid unlit mesh, drawn as the stream draws its triangles. A halo faces the camera: its normals are
// offsets along uRight and uUp, which are nought for anything else.
constexpr std::string_view kUnlitCopyVertex = R"(
uniform vec4 uTint;
uniform vec4 uAdditive;  // 1 where the colour adds to what is behind it
uniform vec3 uRight, uUp;
out vec4 vColor;
void main() {
  int row = gl_InstanceID * 3;
  mat3x4 place = mat3x4(uJoints[row], uJoints[row + 1], uJoints[row + 2]);
  vec3 point = vec4(aPosition, 1.0) * place + uRight * aNormal.x + uUp * aNormal.y;
  gl_Position = uViewProjection * vec4(point, 1.0);
  vec4 color = aColor * uTint;
  float alpha = clamp(color.a, 0.0, 1.0);
  vColor = vec4(clamp(color.rgb * alpha, 0.0, 1.0), alpha * (1.0 - uAdditive.x)) * (1.0 - Fog(point) * 0.85);
}
)";

constexpr std::string_view kUnlitCopyFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(Graded(vColor.rgb, vColor.a), vColor.a); }
)";

// The post pass's triangle stands at a depth of its own, so that the depth test can part the pixels that its blur
// leaves as they are from those that it spreads. The camera's smear takes each pixel back to where the last frame saw
// it: without the lens, that is a part that changes evenly across the picture, which the driver interpolates from the
// corners for less than working it out at every pixel costs, and a part that follows the pixel's depth.
constexpr std::string_view kPostTriangle = R"(
uniform vec4 uCut;  // the depth that parts them, in clip space
uniform mat4 uToPrevious;
out vec2 vUv;
#if defined(MOTION_BLUR) && !defined(LENS)
out vec3 vPrevious;  // in the last frame's clip space, x, y and w, at a depth of nought
#endif
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, uCut.x, 1.0);
#if defined(MOTION_BLUR) && !defined(LENS)
  vPrevious = (uToPrevious * vec4(gl_Position.xy, 0.0, 1.0)).xyw;
#endif
}
)";

// The way that the eye looks through each corner, which changes evenly across the picture, and so does its product with
// the way to the moon: the driver interpolates both for a fraction of what working them out at every pixel of the sky
// costs.
constexpr std::string_view kSkyVertex = R"(
uniform vec3 uRight, uUp, uForward, uToMoon;
out vec3 vWay;
out float vTowardsMoon;  // its product with the way to the moon, which is 1 long
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  vWay = uForward + uRight * (corner.x * 2.0 - 1.0) + uUp * (corner.y * 2.0 - 1.0);
  vTowardsMoon = dot(vWay, uToMoon);
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr std::string_view kSkyFragment = R"(
uniform vec4 uSkyColor, uHorizonColor, uMoonColor, uStars;
in vec3 vWay;
in float vTowardsMoon;
out vec4 oColor;
void main() {
  float toUnit = inversesqrt(dot(vWay, vWay));
  vec3 way = vWay * toUnit;
  float height = max(way.y, 0.0);
  vec3 color = mix(uHorizonColor.rgb, uSkyColor.rgb, min(sqrt(height) * 1.4, 1.0));

  vec3 cell = way * 90.0;
  float star = max(Hash(floor(cell)) * 25.0 - 24.0, 0.0) * max(1.0 - length(fract(cell) - 0.5) * 3.0, 0.0);
  color += star * uStars.x * min(height * 8.0, 2.0);

  // Between two ways of length 1, the square of the distance is 2 less twice their product.
  float fromMoonSquared = max(2.0 - 2.0 * vTowardsMoon * toUnit, 0.0);
  color += uMoonColor.rgb *
           (clamp((0.055 - sqrt(fromMoonSquared)) * 400.0, 0.0, 1.0) + 0.003 / (fromMoonSquared + 0.008));
  oColor = vec4(Graded(color, 1.0), 1.0);
}
)";

constexpr std::string_view kBackgroundFragment = R"(
uniform vec4 uBackground;  // multiplied by its alpha
out vec4 oColor;
void main() { oColor = vec4(Graded(uBackground.rgb, 1.0), uBackground.a); }
)";

constexpr std::string_view kPostFragment = R"(
uniform sampler2D uTexture;
uniform highp sampler2D uDepth;
uniform vec4 uGrade;       // vignette, contrast, saturation
uniform vec4 uLens;        // distortion, chromatic aberration
uniform vec4 uFocus;       // near, far, start of the blur, 1 / its length
uniform vec4 uBlur;        // widest blur across and up, motion
uniform vec4 uRadial;      // length, weight, clear radius
uniform mat4 uToPrevious;  // from this frame's clip space to the last one's
in vec2 vUv;
#if defined(MOTION_BLUR) && !defined(LENS)
in vec3 vPrevious;
#endif
out vec4 oColor;

void main() {
  vec2 fromCenter = vUv - 0.5, uv = vUv;
  float radiusSquared = dot(fromCenter, fromCenter);
#ifdef LENS
  uv = 0.5 + fromCenter * (1.0 + uLens.x * (radiusSquared - 0.5 * step(0.0, uLens.x)));
  vec4 color = texture(uTexture, uv);
  float depth = texture(uDepth, uv).r;
#else
  // Straight through, each pixel reads its own texel, which costs less than filtering.
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 color = texelFetch(uTexture, texel, 0);
  float depth = texelFetch(uDepth, texel, 0).r;
#endif

#if defined(DEPTH_BLUR) || defined(MOTION_BLUR)
  vec4 clip = vec4(vec3(uv, depth) * 2.0 - 1.0, 1.0);
#endif
#if defined(MOTION_BLUR) && defined(LENS)
  vec4 previous = uToPrevious * clip;
  vec2 smear = clamp((previous.xy / previous.w - clip.xy) * uBlur.z * 0.25, -0.02, 0.02);
#elif defined(MOTION_BLUR)
  vec3 previous = vPrevious + clip.z * uToPrevious[2].xyw;
  vec2 smear = clamp((previous.xy / previous.z - clip.xy) * uBlur.z * 0.25, -0.02, 0.02);
#else
  // Still, or moving too little to show: the blur of what lies out of focus only spreads.
  const vec2 smear = vec2(0.0);
#endif
#ifdef DEPTH_BLUR
  float away = 2.0 * uFocus.x * uFocus.y / (uFocus.y + uFocus.x - clip.z * (uFocus.y - uFocus.x));
  vec2 spread = uBlur.xy * clamp((away - uFocus.z) * uFocus.w, 0.0, 1.0);
  color = (color + texture(uTexture, uv + smear + spread * vec2(0.9, 0.5)) +
           texture(uTexture, uv - smear + spread * vec2(-0.9, 0.5)) + texture(uTexture, uv - spread * vec2(0.0, 1.0))) / 4.0;
#elif defined(MOTION_BLUR)
  // Without a spread the blur's last tap is the pixel itself.
  color = (color * 2.0 + texture(uTexture, uv + smear) + texture(uTexture, uv - smear)) / 4.0;
#endif
#ifdef RADIAL_BLUR
  vec2 stride = fromCenter * uRadial.x * clamp((sqrt(radiusSquared) - uRadial.z * 0.5) * 4.0, 0.0, 1.0) / 5.0;
  vec4 streak = vec4(0.0);
  for (float i = 1.0; i <= 5.0; ++i) streak += texture(uTexture, uv - stride * i);
  color = mix(color, streak / 5.0, uRadial.y);
#endif
#ifdef LENS
  vec2 split = fromCenter * radiusSquared * uLens.y * 0.1;
  color.rb = mix(color.rb, vec2(texture(uTexture, uv - split).r, texture(uTexture, uv + split).b), min(uLens.y * 20.0, 1.0));
#endif

  // Contrast turns about a dark grey, as befits a city at night.
  color.rgb = (color.rgb - 0.33) * uGrade.y + 0.33;
  color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, uGrade.z);
  oColor = vec4(color.rgb * max(1.0 - uGrade.x * radiusSquared * 3.5, 0.0), color.a);
}
)";

// Copies a caught depth into the target's own as a draw, which the driver's rasteriser threads share out, where a copy
// of the buffer goes row by row on the thread that draws.
constexpr std::string_view kDepthCopyFragment = R"(
uniform highp sampler2D uDepth;
void main() { gl_FragDepth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r; }
)";

struct Source {
  const char* name;
  std::string_view input, vertex, fragment;
};

/// In the order of `Shaders::Kind`.
constexpr Source kSources[] = {
    {"surface", kMeshInput, kSurfaceVertex, kSurfaceFragment},
    {"flat", kMeshInput, kFlatVertex, kFlatFragment},
    {"distortion", kMeshInput, kDistortionVertex, kDistortionFragment},
    {"stream", {}, kStreamVertex, kStreamFragment},
    {"sky", {}, kSkyVertex, kSkyFragment},
    {"post", {}, kPostTriangle, kPostFragment},
    {"background", {}, kScreenTriangle, kBackgroundFragment},
    {"unlit copy", kMeshInput, kUnlitCopyVertex, kUnlitCopyFragment},
    {"depth copy", {}, kScreenTriangle, kDepthCopyFragment},
};

std::string Prelude(unsigned features) {
  // A rigid mesh is drawn in copies, each with one matrix and its own lamps.
  const bool jointed = features & Shaders::kJointed;
  std::string text = "#define MAX_JOINTS " + std::to_string(jointed ? Mesh::kMaxJoints : RenderQueue::kMaxInstances) +
                     "\n#define MAX_COPIES " + std::to_string(jointed ? 1 : RenderQueue::kMaxInstances) +
                     "\n#define MAX_LIGHTS " + std::to_string(Shaders::MaxPointLights(features)) + "\n";
  for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
    if (features >> bit & 1) text += std::string("#define ") + kFeatureNames[bit] + "\n";
  }
  return text.append(kIllumination).append(kCommon);
}

}  // namespace

SceneProgram& Shaders::Find(Kind kind, unsigned features) {
  // Only an untextured whole surface in toon light has a program for giving off light and one for not.
  if (kind != kSurface || (features & (kToon | kTextured | kDissolve)) != kToon) features &= ~kIlluminated;
  auto entry = _programs.find({kind, features});
  if (entry == _programs.end()) {
    const Source& source = kSources[kind];
    const std::string vertex = Prelude(features).append(source.input).append(source.vertex);
    entry = _programs
                .try_emplace({kind, features}, source.name, vertex,
                             Prelude(features).append(kGrading).append(source.fragment), _made++)
                .first;
  }
  return entry->second.program;
}

void Shaders::ForgetLevels() {
  if (!_levelBegan) return;
  std::erase_if(_programs, [began = *_levelBegan](const auto& entry) {
    const Kind kind = entry.first.first;
    return entry.second.serial >= began && kind != kPost && kind != kDepthCopy;
  });
  _levelBegan.reset();
}

int SceneProgram::Location(const char* name) {
  const auto [entry, isNew] = _locations.try_emplace(name);
  if (isNew) entry->second = _program.Uniform(name);
  return entry->second;
}

void SceneProgram::Set(const char* name, int value) { _program.Set(Location(name), std::span(&value, 1)); }

void SceneProgram::Set(const char* name, Vector3 value) {
  _program.Set(Location(name), GlProgram::UniformType::Vector3, std::array{value.x, value.y, value.z});
}

void SceneProgram::Set(const char* name, std::span<const Vector4> values) {
  _program.Set(Location(name), GlProgram::UniformType::Vector4, std::span(&values.front().x, values.size() * 4));
}

void SceneProgram::Set(const char* name, const Matrix4& value) {
  _program.Set(Location(name), GlProgram::UniformType::Matrix4, value.m);
}
