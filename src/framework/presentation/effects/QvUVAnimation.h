#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Qv {

/// Scrolls the texture of its object's mesh or line, on a copy of the material.
class QvUVAnimation : public Component {
  COMPONENT(QvUVAnimation, Component)

  const std::string& TargetTextureParamName() const { return _targetTextureParamName; }
  void SetTargetTextureParamName(std::string name) { _targetTextureParamName = std::move(name); }
  const std::vector<Ptr<Material>>& Materials() const { return _materials; }

  void Describe(Fields& f) override { FIELDS(f, _uvAnimationSpeed, _targetTextureParamName); }
  void OnWake() override;
  void OnFrame() override;

 private:
  Vector2 _uvAnimationSpeed;
  std::string _targetTextureParamName;
  std::vector<Ptr<Material>> _materials;
};

}  // namespace Qv
