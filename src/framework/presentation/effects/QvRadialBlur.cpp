/*
 * Makes the blur material on demand, since OnDisable drops it, and copies the current settings
 * into it for each PrepareEffect, which returns null when the radius is 0 or less.
 */
#include "framework/presentation/effects/QvRadialBlur.h"

namespace Qv {

DEFINE_COMPONENT(QvRadialBlur)

bool QvRadialBlur::CheckResources() {
  if (!_material) _material = New<Material>(Shader::RadialBlur);
  return true;
}

void QvRadialBlur::RefreshAll() {
  if (!_material) return;
  _material->SetFloat("_radius", _blurRadius);
  _material->SetFloat("_weight", _weight);
  _material->SetFloat("_density", _density);
  _material->SetFloat("_sight", _sight);
}

Ptr<Material> QvRadialBlur::PrepareEffect() {
  if (!CheckResources() || _blurRadius <= 0) return nullptr;
  RefreshAll();
  return _material;
}

}  // namespace Qv
