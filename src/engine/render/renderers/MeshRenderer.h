#pragma once

#include <span>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"

class MeshOutline;
class View;

/// What the two renderers of meshes share. Neither is the other, so a search for one never finds both.
class MeshRendererBase : public Renderer {
  COMPONENT(MeshRendererBase, Renderer)

  void Submit(RenderQueue& queue) override;
  /// Adds the mesh's shadow on level ground at that height.
  void SubmitShadow(RenderQueue& queue, float ground);
  /// The world position of one of the mesh's vertices.
  Vector3 VertexPosition(size_t index);

  void Describe(Fields& f) override;

  Ptr<Mesh> mesh;
  /// Onto the ground at the object's own height, under a light that has `shadows`.
  bool castShadows = false;

 protected:
  using Renderer::Renderer;

  /// The object that carries the part of the mesh with that joint index.
  virtual Ref<SceneObject> Joint(size_t index) { return Object(); }
  virtual BoundingSphere WorldBounds() = 0;
  /// Whether anything of the mesh in that pose, swollen by its outline, may show in the view that shows its bounds.
  virtual bool ShowsAPart(const View& view, std::span<const Matrix4> pose, const MeshOutline* outline) { return true; }

 private:
  /// Valid until the next call on any renderer.
  std::span<const Matrix4> Pose();
};

/// Draws a rigid mesh, loaded or built by code.
class MeshRenderer : public MeshRendererBase {
  COMPONENT(MeshRenderer, MeshRendererBase)

  MeshRenderer() : MeshRendererBase("Lit") {}

 protected:
  BoundingSphere WorldBounds() override;
  bool ShowsAPart(const View& view, std::span<const Matrix4> pose, const MeshOutline* outline) override;
};

/// Draws a jointed figure in one go. Each part of the mesh follows the descendant that has its joint's name.
class SkinnedMeshRenderer : public MeshRendererBase {
  COMPONENT(SkinnedMeshRenderer, MeshRendererBase)

  SkinnedMeshRenderer() : MeshRendererBase("Toon") {}

 protected:
  Ref<SceneObject> Joint(size_t index) override;
  BoundingSphere WorldBounds() override;
  bool ShowsAPart(const View& view, std::span<const Matrix4> pose, const MeshOutline* outline) override;

 private:
  /// How far the corners of each joint's part reach from it, in every form of the mesh, before scaling.
  std::span<const float> Reach();

  Ptr<Mesh> _boundMesh;
  std::vector<Ref<SceneObject>> _joints;
  Ptr<Mesh> _reachedMesh;
  uint64_t _reachedVersion = 0;
  std::vector<float> _reach;
  /// How far a halo's corners lie across the screen from their places, which no scale changes.
  float _haloSpread = 0;
};
