/*
 * Moves, emits and draws the particles of the enabled systems. Enabling a system puts it on a
 * running list, which the effects phase walks once a frame; disabling takes it off and empties it.
 * Each step first ages and moves the living particles, then lets the clock, the burst and the two
 * rates earn new ones. Drawing changes no particle: it works out a quad for each from its age and
 * the view. Particles are kept in world or object space, so motion, emission and drawing must all
 * go by the same `worldSpace`.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "base/Random.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RunningList.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"

DEFINE_COMPONENT(ParticleSystem)

namespace {

// Shared by all systems, so what one draws shifts what the next one gets.
RandomGenerator dice(1);

float Pick(Vector2 range) { return dice.Range(range.x, range.y); }

/// Evenly within `angle` degrees of +z.
Vector3 PickDirection(float angle) {
  // Equal steps of z cover equal areas of a sphere, so drawing the cosine evenly spreads
  // directions evenly. At 180 degrees z runs from -1 to 1, the whole sphere.
  const float z = dice.Range(std::cos(angle * Math::kDegToRad), 1.0f), around = dice.Range(0.0f, 2 * Math::kPi);
  // Rounding may take the difference just below zero, where the root would be NaN.
  const float across = std::sqrt(std::max(1 - z * z, 0.0f));
  return {across * std::cos(around), across * std::sin(around), z};
}

void SimulateAll() {
  for (ParticleSystem* system : RunningList<ParticleSystem>::All()) {
    system->Simulate(system->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  }
}

const FrameSystem simulation(FramePhase::Effects, SimulateAll);
const TemplateElement element("Particles", {"ParticleSystem"});

}  // namespace

void ParticleSystem::Describe(Fields& f) {
  FIELDS(f, startDelay, duration, loop, playOnEnable, unscaledTime, burst, rate, ratePerDistance, maxParticles);
  FIELDS(f, shape, radius, angle, boxSize, lifetime, speed, size, startAngle, spin, worldSpace, gravity, drag, swirl);
  FIELDS(f, sprite, facing, aspect, color, colorOverLife, sizeOverLife, additive, towardCamera);
  OPTIONAL_FIELDS(f, shapeRenderer);
}

void ParticleSystem::OnEnable() {
  Base::OnEnable();
  RunningList<ParticleSystem>::Add(this);
  // Leaves children out, since each goes by its own `playOnEnable`.
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Base::OnDisable();
  RunningList<ParticleSystem>::Remove(this);
  Stop(false, ParticleStop::EmittingAndClear);
}

void ParticleSystem::ForEachSystem(bool withChildren, const std::function<void(ParticleSystem&)>& visit) {
  if (!withChildren) return visit(*this);
  Object()->ForEachComponentInChildren<ParticleSystem>(true, visit);
}

// Setting `_runsStarted` to 0 is what lets the first burst fire again. A system that is not active
// and enabled is reset too, but does not emit.
void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    system._emitting = system.IsActiveAndEnabled();
    system._time = system._owedForTime = system._owedForDistance = 0;
    system._runsStarted = 0;
    // A pooled effect is moved into place after it was enabled, and that move must leave no trail.
    system._lastPosition.reset();
    // Room for a whole run at once, which the list keeps from one use of a pooled effect to the next.
    if (system._particles.capacity() == 0) system._particles.reserve(system.PeakCount());
  });
}

// Without clearing, living particles fly on and die in their time, because `Simulate` advances
// them whether or not the system emits.
void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system._emitting = false; });
  if (how == ParticleStop::EmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Moving comes before emitting, so a new particle is first drawn at age 0, where it started.
  Advance(seconds);
  if (_emitting) EmitDuring(seconds);
}

void ParticleSystem::Advance(float seconds) {
  if (_particles.empty()) return;
  // An exponential makes the loss independent of the frame rate: a drag of 1 leaves about 0.37 of
  // the speed after a second, in however many steps.
  const float kept = std::exp(-drag * seconds);
  const Quaternion turn = Quaternion::AngleAxis(swirl * seconds, Vector3::Up());
  const Vector3 axis = worldSpace ? Object()->Position() : Vector3{};
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.velocity *= kept;
    particle.angle += particle.spin * seconds;
    if (swirl == 0) continue;
    // Position and velocity turn together, so a particle keeps its heading relative to the axis as
    // it is carried round.
    particle.position = axis + turn * (particle.position - axis);
    particle.velocity = turn * particle.velocity;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDuring(float seconds) {
  _time += seconds;
  const float elapsed = _time - startDelay;
  if (elapsed < 0) return;

  // Runs count from 1: a loop of 2 seconds is in run 1 at 0 seconds and in run 3 at 4. A frame
  // long enough to skip runs still gives one burst.
  const int run = loop && duration > 0 ? Math::ToInt(elapsed / duration) + 1 : 1;
  if (run > std::exchange(_runsStarted, run)) {
    for (int i = 0; i < std::min(burst, maxParticles); ++i) Emit();
  }

  // Only the part of the frame after the delay and before the end earns particles. With a duration
  // of 0.1 and a rate of 100, a frame from 0.08 to 0.12 earns 0.02 seconds' worth, 2 particles.
  const float until = loop ? elapsed : std::min(elapsed, duration);
  // The fraction left over carries to the next frame, and the cap bounds the loop below after a
  // very long one.
  _owedForTime = std::min<float>(_owedForTime + rate * (until - std::max(elapsed - seconds, 0.0f)), maxParticles);
  for (; _owedForTime >= 1; --_owedForTime) Emit();

  if (ratePerDistance > 0) {
    // With no last position yet, the distance is zero, so the first frame after `Play` earns
    // nothing here.
    const Vector3 position = Object()->Position(), back = _lastPosition.value_or(position) - position;
    _lastPosition = position;
    _owedForDistance = std::min<float>(_owedForDistance + ratePerDistance * back.Magnitude(), maxParticles);
    // A random share of the way back scatters the particles along the path just covered instead of
    // bunching them at its end.
    for (; _owedForDistance >= 1; --_owedForDistance) Emit(back * dice.Value());
  }
  if (!loop && elapsed >= duration) _emitting = false;
}

int ParticleSystem::PeakCount() const {
  // Bursts of earlier runs may still be alive: with a duration of 1 and lifetimes up to 2.5, room
  // is made for 4 of them.
  const float runsAlive = loop && duration > 0 ? std::ceil(lifetime.y / duration) + 1 : 1;
  const float flowing = std::ceil(rate * (loop ? lifetime.y : std::min(lifetime.y, duration)));
  const float peak = std::max(burst, 0) * runsAlive + std::max(flowing, 0.0f);
  return Math::ToInt(std::clamp<float>(peak, 0, std::max(maxParticles, 0)));
}

// Gives a start and a unit direction in the object's space; `Emit` applies the speed and the
// transform.
Ray ParticleSystem::PickStart() {
  const Vector3 anyWay = PickDirection(180);
  switch (shape) {
    case EmitterShape::Sphere: return {anyWay * radius, anyWay};
    case EmitterShape::Hemisphere: {
      // Mirroring the lower half upward keeps the spread even.
      const Vector3 upward = anyWay.WithY(std::abs(anyWay.y));
      return {upward * radius, upward};
    }
    case EmitterShape::Cone: return {Vector3::From(anyWay.XY() * radius), PickDirection(angle)};
    case EmitterShape::Circle:
    case EmitterShape::Disc: {
      const Vector3 outward = Quaternion::Euler(0, dice.Range(-angle, angle), 0) * Vector3::Forward();
      if (shape == EmitterShape::Circle) return {outward * radius, outward};
      // The root evens the spread over the area; without it particles would crowd at the centre.
      return {outward * (radius * std::sqrt(dice.Value())), Vector3::Up()};
    }
    case EmitterShape::Box:
      return {boxSize * Vector3{dice.Value() - 0.5f, dice.Value() - 0.5f, dice.Value() - 0.5f}, Vector3::Up()};
    case EmitterShape::Mesh: {
      if (!shapeRenderer || !shapeRenderer->mesh || shapeRenderer->mesh->vertices.empty()) break;
      const int vertex = dice.Range(0, static_cast<int>(shapeRenderer->mesh->vertices.size()));
      // Picks among vertices, so finely divided parts emit more. The world position is taken back
      // to object space because `Emit` expects it there.
      return {Object()->InverseTransformPoint(shapeRenderer->VertexPosition(vertex)), anyWay};
    }
  }
  return {{}, anyWay};
}

void ParticleSystem::Emit(Vector3 worldShift) {
  // At the limit a particle is dropped, not postponed: the caller counts it as paid.
  if (std::ssize(_particles) >= maxParticles) return;
  const Ray start = PickStart();
  Particle particle{start.origin, start.direction * Pick(speed), 0, Pick(lifetime), Pick(size), Pick(startAngle),
                    Pick(spin),   color.Evaluate(dice.Value())};
  if (worldSpace) {
    particle.position = Object()->TransformPoint(particle.position) + worldShift;
    particle.velocity = Object()->LocalToWorld().MultiplyVector(particle.velocity);
  }
  _particles.push_back(particle);
}

ParticleSystem::Quad ParticleSystem::QuadOf(const Particle& particle, Vector3 viewRight, Vector3 viewUp) const {
  const Matrix4& matrix = Object()->LocalToWorld();
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 0;
  // Size follows the object's scale along x alone.
  const float scale = matrix.MultiplyVector(Vector3::Right()).Magnitude();
  const float halfWidth = particle.size * sizeOverLife.Evaluate(life) * scale / 2;
  Vector3 center = worldSpace ? particle.position : matrix.MultiplyPoint(particle.position);

  Vector3 right = viewRight, up = viewUp;
  if (facing == ParticleFacing::Flat) {
    right = matrix.MultiplyVector(Vector3::Right()).Normalized();
    up = matrix.MultiplyVector(Vector3::Forward()).Normalized();
  } else if (facing == ParticleFacing::Upright) {
    up = Vector3::Up();
    // Raised by half its height, so that its foot stays at the particle's position.
    center += up * (halfWidth * aspect);
  } else if (facing == ParticleFacing::Velocity) {
    const Vector3 velocity = worldSpace ? particle.velocity : matrix.MultiplyVector(particle.velocity);
    // The velocity as seen on the picture; the quad's up axis is laid along it and its right axis
    // square to it.
    const Vector2 heading = Vector2{Vector3::Dot(velocity, viewRight), Vector3::Dot(velocity, viewUp)}.Normalized();
    right = viewRight * heading.y - viewUp * heading.x;
    up = viewRight * heading.x + viewUp * heading.y;
  }
  const float sine = std::sin(particle.angle * Math::kDegToRad), cosine = std::cos(particle.angle * Math::kDegToRad);
  return {center, (right * cosine - up * sine) * halfWidth, (up * cosine + right * sine) * (halfWidth * aspect),
          particle.color * colorOverLife.Evaluate(life)};
}

void ParticleSystem::Submit(RenderQueue& queue) {
  if (_particles.empty() || !material) return;
  const View& view = queue.view;
  queue.BeginStream(sprite ? sprite->GetTexture().Get() : nullptr, Material::kTranslucentQueue, Object()->Position());
  for (const Particle& particle : _particles) {
    Quad quad = QuadOf(particle, view.right, view.up);
    // Half the diagonal reaches the corners, whichever way the quad is turned.
    if (!view.CanSee({quad.center, (quad.halfRight + quad.halfUp).Magnitude()})) continue;
    // Shifting along the line of sight changes the depth but not the place on the picture.
    quad.center -= (view.lens.orthographic ? view.forward : (quad.center - view.position).Normalized()) * towardCamera;
    if (sprite) {
      queue.AddSprite(quad.center, quad.halfRight, quad.halfUp, *sprite, quad.color, additive);
    } else {
      queue.AddQuad(quad.center, quad.halfRight, quad.halfUp, {}, quad.color, additive);
    }
  }
}
