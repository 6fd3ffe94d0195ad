/*
 * Keeps enabled renderers in the running list and gives a renderer its own material on demand.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/render/RunningList.h"

DEFINE_COMPONENT(Renderer)

Ptr<Material> Renderer::OwnMaterial() {
  // After another material is assigned, the next call copies again, as it no longer matches the
  // one remembered.
  if (material && material != _ownMaterial.Lock()) _ownMaterial = material = material->Copy();
  return material;
}

void Renderer::OnEnable() { RunningList<Renderer>::Add(this); }

void Renderer::OnDisable() { RunningList<Renderer>::Remove(this); }
