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
  for (const ParticleSystem::Particle& particle : system->Particles()) {
    // On a canvas, the world's units are the screen's pixels.
    const ParticleSystem::Quad quad = system->QuadOf(particle, Vector3::Right(), Vector3::Up());
    const auto corner = [&](float x, float y) {
      return DrawVertex{(quad.center + quad.halfRight * (2 * x - 1) + quad.halfUp * (2 * y - 1)).XY(),
                        uv.Min() + uv.Size() * Vector2{x, y}, quad.color * painter.tint};
    };
    painter.List().AddQuad(paint, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  }
}
