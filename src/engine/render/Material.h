#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Ptr.h"
#include "base/Vector.h"

class Texture;

/// What a material's properties mean:
/// - `Lit`, `Toon` and `Unlit`: "_Color" tints, and fades the surface when its alpha is below 1; "_IllumColor" is
/// added;
///   "_Dissolve" eats the surface away from 0 to 1, with an edge of "_DissolveColor"; "_OutlineColor" is the ink line.
/// - `Sky`: "_SkyColor", "_HorizonColor", "_Stars" and "_MoonColor".
/// - `Distortion` bends the picture behind it by "_DistortionStrength".
/// - `RadialBlur`, for an image effect: "_radius", "_weight", "_density" and "_sight".
ENUM(Shader, Lit, Toon, Unlit, Sky, Distortion, RadialBlur);
ENUM(BlendMode, Opaque, Alpha, Additive);

/// How a surface is drawn. Renderers share a material until one of them is given a `Copy`.
class Material {
 public:
  static constexpr int kOpaqueQueue = 2000, kTranslucentQueue = 3000;

  explicit Material(Shader shader = Shader::Lit, BlendMode blend = BlendMode::Opaque);

  /// The shared material for a declaration: a shader, then a blend mode if any, then properties, such as
  /// "Unlit Additive texture=effects/Streak _Color=#fa0 queue=2990". Null when it is malformed.
  static Ptr<Material> Load(std::string_view declaration);
  /// Lets go of the shared materials that nothing else holds, with their textures: a declaration met again makes its
  /// material afresh.
  static void ForgetUnused();
  /// Visits the shared materials that are loaded now.
  static void VisitLoaded(const std::function<void(const Material&)>& visit);
  Ptr<Material> Copy() const { return New<Material>(*this); }

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetFloat(std::string_view name, float value) { SetColor(name, {value, 0, 0, 0}); }
  Color GetColor(std::string_view name, Color fallback = Color::Black()) const;
  void SetColor(std::string_view name, Color value);
  Color MainColor() const { return GetColor("_Color", Color::White()); }
  void SetMainColor(Color color) { SetColor("_Color", color); }

  /// A material has one texture, which answers to every name.
  Vector2 GetTextureOffset(std::string_view name = {}) const { return textureOffset; }
  void SetTextureOffset(std::string_view name, Vector2 offset) { textureOffset = offset; }

  /// Lower queues are drawn first: `renderQueue` plus the property "_QueueOffset", which every material has.
  int EffectiveQueue() const;

  Shader shader;
  BlendMode blend;
  int renderQueue;
  Ptr<Texture> texture;
  Vector2 textureOffset, textureScale = Vector2::One();

 private:
  struct Property {
    std::string name;
    Color value;
  };

  const Property* Find(std::string_view name) const;
  bool ReadWord(std::string_view word);

  std::vector<Property> _properties;
};
