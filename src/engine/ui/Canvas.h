#pragma once

#include <functional>
#include <vector>

#include "engine/ui/UIComponent.h"

class DrawList;

/// The root of a tree of rectangles: it fills the screen and scales canvas units to pixels. Inside another canvas it
/// can lift its subtree out of the drawing order. Disabling it hides the subtree.
class Canvas final : public UIComponent {
  COMPONENT(Canvas, UIComponent)

  static void DrawAll(DrawList& list);
  /// While set, told of each part that drew as `DrawAll` goes, with the list's indices before it drew: a measure of
  /// what each part costs the driver.
  static inline std::function<void(const UIComponent& part, const DrawList& list, size_t firstIndex)> partDrawn;
  /// Follows the screen's size and settles every pending layout.
  static void UpdateAll();
  /// The canvases that are drawn on their own, from the back to the front.
  static const std::vector<Ref<Canvas>>& Sorted();

  /// Higher is nearer. Of two equal ones, the one enabled later is nearer.
  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }
  /// Whether a nested canvas is sorted by its own order, beyond the reach of the masks around it.
  bool OverridesSorting() const { return _ownOrder; }
  void SetOverrideSorting(bool own) { _ownOrder = own; }
  bool IsDrawnOnItsOwn() const;

  Vector2 ReferenceResolution() const { return _reference; }
  /// The canvas is scaled so that at least this much of it shows in both directions.
  void SetReferenceResolution(Vector2 resolution);
  /// Screen pixels for each canvas unit.
  float ScaleFactor() const;

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _order = 0;
  bool _ownOrder = true;
  Vector2 _reference{1080, 1920};
};
