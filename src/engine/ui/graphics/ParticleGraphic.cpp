#include "engine/ui/graphics/ParticleGraphic.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"

DEFINE_COMPONENT(ParticleGraphic)

static const TemplateElement kElement("UIParticles", {"RectTransform", "ParticleGraphic", "ParticleSystem"},
                                      {{"unscaledTime", "true"}, {"float", "true"}});

void ParticleGraphic::OnWake() {
  if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) system->material = nullptr;
}

void ParticleGraphic::Draw(Painter& painter) {
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system) return;
  const Paint paint{.texture = system->sprite ? system->sprite->GetTexture().Get() : nullptr,
                    .blend = system->additive >= 0.5f ? DrawBlend::Additive : DrawBlend::Alpha,
                    .grayscale = painter.gray};
  const Rect uv = system->sprite ? system->sprite->Uv() : Rect{};
  // Each particle in a space of its own, its quad from -1 to 1 along its sides, so that a large one, such as a flash
  // over the screen, is drawn only where its sprite shows.
  Painter local(painter.List());
  local.tint = painter.tint;
  local.gray = painter.gray;
  constexpr Rect kQuad{-1, -1, 2, 2};
  for (const ParticleSystem::Particle& particle : system->Particles()) {
    // On a canvas, the world's units are the screen's pixels.
    const ParticleSystem::Quad quad = system->QuadOf(particle, Vector3::Right(), Vector3::Up());
    Matrix4 toScreen;
    toScreen.m[0] = quad.halfRight.x;
    toScreen.m[1] = quad.halfRight.y;
    toScreen.m[4] = quad.halfUp.x;
    toScreen.m[5] = quad.halfUp.y;
    toScreen.m[12] = quad.center.x;
    toScreen.m[13] = quad.center.y;
    local.MoveTo(toScreen);
    if (system->sprite) {
      local.Covered(paint, *system->sprite, kQuad, quad.color);
    } else {
      local.Quad(paint, kQuad, uv, quad.color);
    }
  }
}
