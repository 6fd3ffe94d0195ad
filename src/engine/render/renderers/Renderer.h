#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class RenderQueue;

/// Base of everything that cameras draw. It shows while it is enabled.
class Renderer : public Component {
  COMPONENT(Renderer, Component)
  static constexpr bool kWakesFirst = true;

  /// Adds whatever of it the queue's view can see.
  virtual void Submit(RenderQueue& queue) = 0;

  /// The material, which the first call replaces with a copy that only this renderer has.
  Ptr<Material> OwnMaterial();

  void Describe(Fields& f) override { FIELDS(f, material); }
  void OnEnable() override;
  void OnDisable() override;

  /// Shared with the template and its other clones. Nothing is drawn without one.
  Ptr<Material> material;

 protected:
  explicit Renderer(std::string_view defaultMaterial = "Unlit Alpha") : material(Material::Load(defaultMaterial)) {}

 private:
  WeakPtr<Material> _ownMaterial;
};
