#pragma once

#include <map>
#include <optional>
#include <span>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/desktop/GlDevice.h"

/// A program in use, whose uniforms are set by name. A name is a literal, and is known by its address.
class SceneProgram {
 public:
  SceneProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
      : _program(name, vertexSource, fragmentSource) {}

  void Use() const { _program.Use(); }
  void Set(const char* name, int value);
  void Set(const char* name, Vector3 value);
  void Set(const char* name, Vector4 value) { Set(name, std::span(&value, 1)); }
  void Set(const char* name, Color value) { Set(name, Vector4{value.r, value.g, value.b, value.a}); }
  void Set(const char* name, std::span<const Vector4> values);
  void Set(const char* name, const Matrix4& value);

 private:
  int Location(const char* name);

  GlProgram _program;
  std::unordered_map<const char*, int> _locations;
};

/// The programs of the 3D picture. Each is compiled on first use with only the features asked for, because a software
/// renderer pays for every line of a shader.
class Shaders {
 public:
  enum Kind { kSurface, kFlat, kDistortion, kStream, kSky, kPost, kBackground, kUnlitCopy, kDepthCopy };
  enum Feature : unsigned {
    kJointed = 1 << 0,
    kToon = 1 << 1,
    kTextured = 1 << 2,
    kDissolve = 1 << 3,
    kPointLights = 1 << 4,
    kLens = 1 << 5,
    kDepthBlur = 1 << 6,
    kRadialBlur = 1 << 7,
    /// The camera's smear alone, without the blur of what lies out of focus, which includes it.
    kMotionBlur = 1 << 8,
    /// Every joint of a figure turns, moves and scales alike on all axes.
    kCompactJoints = 1 << 9,
    /// The world's colours are graded as they are written; without it they are written as they are.
    kGraded = 1 << 10,
    /// A mesh in one colour flattened onto the ground along the sun, which neither swells nor steps towards the eye.
    kShadow = 1 << 11,
    /// Copies of a rigid mesh laid out in the world, each vertex with the light of the lamps that reach it.
    kLitInPlace = 1 << 12,
    /// The surface gives off light of its own, as a figure does while it flashes from a hit.
    kIlluminated = 1 << 13,
    /// The texture is an atlas page, read from its layer of the device's array of them.
    kLayered = 1 << 14,
    /// Every pixel reads the first level of the atlas page.
    kFirstLevel = 1 << 15,
  };
  static constexpr int kMaxPointLights = 4;
  /// A surface in toon light takes the two lamps that reach it most: they only tinge it, and a figure in a battle is
  /// seldom within reach of more.
  static constexpr int kMaxToonLights = 2;
  static constexpr int MaxPointLights(unsigned features) { return features & kToon ? kMaxToonLights : kMaxPointLights; }

  SceneProgram& Use(Kind kind, unsigned features = 0) {
    SceneProgram& program = Find(kind, features);
    program.Use();
    return program;
  }
  /// Compiled if it was not yet, but not put in use.
  SceneProgram& Find(Kind kind, unsigned features = 0);

  /// The programs made from now on are a level's, which `ForgetLevels` lets go of.
  void BeginLevel() { _levelBegan = _made; }
  /// Lets go of the programs made since a level began, but for the post pass's, which it keeps for every picture of
  /// the shape that it prepared them for.
  void ForgetLevels();

 private:
  struct Made {
    Made(std::string_view name, std::string_view vertex, std::string_view fragment, uint64_t serial)
        : program(name, vertex, fragment), serial(serial) {}

    SceneProgram program;
    /// In the order of making.
    uint64_t serial;
  };

  std::map<std::pair<Kind, unsigned>, Made> _programs;
  uint64_t _made = 0;
  std::optional<uint64_t> _levelBegan;
};
