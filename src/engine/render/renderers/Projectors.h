#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/renderers/MeshRenderer.h"

/// A picture laid on the ground, which is taken to be level at the object's height. Its top points along the object's
/// forward direction. Changes show at once.
class DecalProjector : public Renderer {
  COMPONENT(DecalProjector, Renderer)

  void Submit(RenderQueue& queue) override;
  void Describe(Fields& f) override;

  /// Without one, the material's texture is drawn; only that can scroll.
  Ptr<Sprite> sprite;
  Color color = Color::White();
  /// Multiplies the colour's alpha.
  float fade = 1;
  Vector2 size = Vector2::One();
  /// The point of the picture that lies at the object.
  Vector2 pivot{0.5f, 0.5f};
  Vector2 textureOffset;
};

/// Throws the true shadow of the meshes below `target` onto the ground it stands on, along the sun, in the
/// atmosphere's shadow colour.
class ShadowProjector : public Renderer {
  COMPONENT(ShadowProjector, Renderer)

  void SetTarget(Ref<SceneObject> target);
  void Submit(RenderQueue& queue) override;

 private:
  Ref<SceneObject> _target;
  std::vector<Ref<MeshRendererBase>> _casters;
};
