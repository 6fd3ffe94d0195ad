#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/renderers/Renderer.h"

/// A ribbon through a list of points, turned to the camera. The material's texture runs along it.
class LineRenderer : public Renderer {
  COMPONENT(LineRenderer, Renderer)

  void Submit(RenderQueue& queue) override;
  void Describe(Fields& f) override;

  std::vector<Vector3> points;
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
};

/// A ribbon that its object leaves behind, narrowing and fading with age.
class TrailRenderer : public Renderer {
  COMPONENT(TrailRenderer, Renderer)

  void Clear() { _marks.clear(); }
  int PointCount() const { return static_cast<int>(_marks.size()); }

  void Submit(RenderQueue& queue) override;
  void Describe(Fields& f) override;
  void OnLateFrame() override;
  void OnDisable() override;

  /// How long a point lasts.
  float seconds = 0.3f;
  float width = 0.2f;
  /// Over a point's age.
  Gradient colors{{{0, Color::White()}, {1, Color::White().WithAlpha(0)}}};
  float minDistance = 0.1f;
  bool emitting = true;

 private:
  struct Mark {
    Vector3 position;
    double time = 0;
  };

  std::vector<Mark> _marks;
};
