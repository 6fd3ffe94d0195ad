/*
 * Draws the four values as one fan. Each corner lies its value times half the rectangle's size
 * from the centre: at 200 units wide, a right value of 0.5 puts that corner 50 units out.
 */
#include "engine/ui/graphics/DiamondGraph.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(DiamondGraph)

static const TemplateElement kElement("Diamond", {"RectTransform", "DiamondGraph"});

void DiamondGraph::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _values);
}

void DiamondGraph::Draw(Painter& painter) {
  static constexpr Vector2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  const Rect area = Transform()->LocalRect();
  Vector2 corners[4];
  for (size_t index = 0; index < 4; ++index) {
    corners[index] = area.Center() + kDirections[index] * area.Size() * (_values[index] / 2);
  }
  painter.Fan({.grayscale = _gray}, corners, ShownColor());
}
