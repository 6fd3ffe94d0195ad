#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Qv {

/// A debugging overlay: shows the navigation mesh, coloured by area, to the camera on its object.
class NavimeshRenderer : public Renderer {
  COMPONENT(NavimeshRenderer, Renderer)

  void Submit(RenderQueue& queue) override;
  void Describe(Fields& f) override { FIELDS(f, _walkableColor, _nonWalkableColor, _unknownColor); }
  void OnDisable() override;

 private:
  Color _walkableColor = Color::White(), _nonWalkableColor = Color::White(), _unknownColor = Color::White();
  /// Taken when it is first needed after the component was enabled.
  std::vector<NavMesh::Triangle> _triangulation;
};

}  // namespace Qv
