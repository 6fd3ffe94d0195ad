#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

ENUM(LightType, Directional, Point);

/// The sun or moon, shining along its object's forward direction (the one enabled last counts), or a lamp.
class Light : public Component {
  COMPONENT(Light, Component)
  static constexpr bool kWakesFirst = true;

  void Describe(Fields& f) override { FIELDS(f, type, color, intensity, range, shadows); }
  void OnEnable() override;
  void OnDisable() override;

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  /// A directional light then throws hard shadows from the meshes that have `castShadows`.
  bool shadows = false;
};

/// The light that comes from everywhere, the fog and the sky.
struct Atmosphere {
  Color ambientSky{0.5f, 0.52f, 0.62f}, ambientGround{0.3f, 0.28f, 0.36f};
  float ambientIntensity = 1;
  Color fogColor = Color::Black();
  /// Distances from the camera; there is no fog unless the end lies beyond the start.
  float fogStart = 0, fogEnd = 0;
  Color shadowColor{0.02f, 0.02f, 0.08f, 0.45f};
  Ptr<Material> skybox;
};

/// Gives a scene its atmosphere. The one enabled last counts.
class Environment : public Component, public Atmosphere {
  COMPONENT(Environment, Component)
  static constexpr bool kWakesFirst = true;

  /// The atmosphere in force, to read or change; a neutral one when the world has no environment.
  static Atmosphere& Current();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
};
