/*
 * Works out how the groups, masks and safe areas on an object and its ancestors affect its drawing
 * and touches. `PrepareDrawing` alters the painter before a subtree draws, and `FinishDrawing`
 * takes a mask's clip off again, so the two must stay paired.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"

DEFINE_COMPONENT(CanvasGroup)
DEFINE_COMPONENT(Mask)
DEFINE_COMPONENT(SafeArea)

float CanvasGroup::CombinedAlpha(Ref<SceneObject> object) {
  float alpha = 1;
  for (; object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled()) alpha *= group->_alpha;
  }
  return alpha;
}

bool CanvasGroup::AllowInteraction(Ref<SceneObject> object) {
  // One enabled, locked group anywhere on the way up is enough to refuse; a null object is
  // allowed.
  for (; object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->_interactable) return false;
  }
  return true;
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  for (const Ref<Selectable> control : Object()->GetComponentsInChildren<Selectable>()) control->RefreshState();
}

void CanvasGroup::Describe(Fields& f) { FIELDS(f, _alpha, _interactable, _blocksTouches); }

void CanvasGroup::PrepareDrawing(Painter& painter) { painter.tint.a *= _alpha; }

void Mask::Describe(Fields& f) { FIELDS(f, _clip); }

void Mask::PrepareDrawing(Painter& painter) {
  const Rect area = painter.ToScreen(Transform()->LocalRect());
  // The radius is in local units, so it is scaled to pixels, then capped: 50 at scale 1 on a 120
  // by 80 box becomes 40.
  painter.List().PushClip(area, std::min({_clip * painter.XAxis().Magnitude(), area.width / 2, area.height / 2}));
}

void Mask::FinishDrawing(Painter& painter) { painter.List().PopClip(); }

bool Mask::AdmitsTouch(Vector2 screenPoint) const { return Transform()->ContainsScreenPoint(screenPoint); }

void SafeArea::Describe(Fields& f) { FIELDS(f, _safe); }

void SafeArea::OnEnable() {
  Base::OnEnable();
  OnLateFrame();
}

void SafeArea::OnLateFrame() {
  if (!_safe) return;
  // Anchors are shares of the parent: a safe area starting at pixel 50 of 1000 gives 0.05.
  const Vector2 perPixel{1.f / Screen::Width(), 1.f / Screen::Height()};
  Transform()->SetAnchors(Screen::SafeArea().Min() * perPixel, Screen::SafeArea().Max() * perPixel);
}
