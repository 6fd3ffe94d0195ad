#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"

/// An opening in a `HoleLayer`. Its sprite is not drawn but gives its shape: a nine-slice one a rounded box, any other
/// an ellipse, and none a plain box.
class Hole final : public Image {
  COMPONENT(Hole, Image)

  /// Its rim on the screen, anticlockwise.
  void Outline(std::vector<Vector2>& points) const;
  bool Contains(Vector2 screenPoint) const;

  void Draw(Painter&) override {}
};

/// A block of colour that is left out inside its active holes. It catches every touch but those in the one open hole.
class HoleLayer final : public Graphic {
  COMPONENT(HoleLayer, Graphic)

  HoleLayer() { _touch = true; }

  void SetOpenHole(Ref<Hole> hole) { _openHole = hole; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void Draw(Painter& painter) override;
  bool CatchesTouch(Vector2 screenPoint) const override;

 private:
  /// Room for the most corners that cutting can make, taken as the layer is made rather than as it is first drawn.
  void MakeRoom();
  /// Draws what lies outside the holes from `firstHole` on of the convex polygon `_pieces[firstHole]`.
  void DrawOutside(size_t firstHole, const Painter& painter);

  std::vector<Ref<Hole>> _holes;
  Ref<Hole> _openHole;

  // One of each for every hole, kept so that drawing allocates nothing.
  std::vector<std::vector<Vector2>> _rims, _pieces;
  std::vector<Vector2> _inside;
};
