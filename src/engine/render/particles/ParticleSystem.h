#pragma once

#include <span>

#include "base/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/renderers/MeshRenderer.h"

/// Where particles start, and which way they fly. `Cone` opens along +z by `angle`. `Circle` lies flat and sends them
/// outward from its rim, within `angle` of +z; `Disc` lies flat and sends them up, as `Box` does.
/// `Mesh` starts them on the surface of `shapeRenderer`.
ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Disc, Box, Mesh);

/// `Flat` lies in the object's x-z plane; `Upright` stands on its foot; `Velocity` points where the particle flies.
ENUM(ParticleFacing, Camera, Flat, Upright, Velocity);

enum class ParticleStop { Emitting, EmittingAndClear };

/// Emits and draws small pictures. A pair of numbers is a range that each particle draws from. Particles have a random
/// generator of their own, so they never disturb the game's.
class ParticleSystem : public Renderer {
  COMPONENT(ParticleSystem, Renderer)

  struct Particle {
    /// In the world or in the object's space, as `worldSpace` says.
    Vector3 position, velocity;
    float age = 0, lifetime = 0, size = 0, angle = 0, spin = 0;
    Color color;
  };
  /// A particle as it is drawn, in the world.
  struct Quad {
    Vector3 center, halfRight, halfUp;
    Color color;
  };

  /// Starts emitting from the beginning; living particles stay.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStop how = ParticleStop::Emitting);
  void Clear(bool withChildren = true);
  /// Still emitting, waiting to, or with particles alive.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  bool IsEmitting() const { return _emitting; }
  /// From `Play` until the last particle of one run can have died.
  float TotalSeconds() const { return startDelay + duration + lifetime.y; }
  std::span<const Particle> Particles() const { return _particles; }

  /// Moves it on; the engine does so once a frame.
  void Simulate(float seconds);
  /// For a viewer whose picture has these axes.
  Quad QuadOf(const Particle& particle, Vector3 viewRight, Vector3 viewUp) const;

  void Submit(RenderQueue& queue) override;
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  float startDelay = 0, duration = 0.1f;
  bool loop = false, playOnEnable = true, unscaledTime = false;

  /// At the start of each run, in each second, and for each unit that the object moves.
  int burst = 0;
  float rate = 0, ratePerDistance = 0;
  int maxParticles = 256;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0, angle = 180;
  Vector3 boxSize = Vector3::One();
  Ref<MeshRendererBase> shapeRenderer;

  Vector2 lifetime{0.5f, 0.5f}, speed, size = Vector2::One(), startAngle, spin;
  /// Particles are left behind when the object moves.
  bool worldSpace = false;
  /// Downward acceleration; the share of its speed that a particle loses in a second; degrees a second about y.
  float gravity = 0, drag = 0, swirl = 0;

  Ptr<Sprite> sprite;
  ParticleFacing facing = ParticleFacing::Camera;
  /// Height over width.
  float aspect = 1;
  /// Each particle draws its colour from along this, and is then tinted by `colorOverLife`.
  Gradient color, colorOverLife{{{0.4f, Color::White()}, {1, Color::White().WithAlpha(0)}}};
  Curve sizeOverLife{{{0, 1}}};
  /// From 0, covering what is behind, to 1, adding light to it.
  float additive = 0.75f;
  /// Drawn this much nearer to the camera, so that a spark is not lost inside the body it came from.
  float towardCamera = 0;

 private:
  void ForEachSystem(bool withChildren, const std::function<void(ParticleSystem&)>& visit);
  void Advance(float seconds);
  void EmitDuring(float seconds);
  void Emit(Vector3 worldShift = {});
  Ray PickStart();
  /// The most particles that a run can have alive at once, apart from those left along the way.
  int PeakCount() const;

  std::vector<Particle> _particles;
  bool _emitting = false;
  /// Since `Play`.
  float _time = 0;
  int _runsStarted = 0;
  /// The fractions of a particle that the two rates have earned.
  float _owedForTime = 0, _owedForDistance = 0;
  std::optional<Vector3> _lastPosition;
};
