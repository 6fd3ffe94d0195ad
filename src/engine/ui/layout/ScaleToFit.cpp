/*
 * Each late frame, and once on enabling, compares the object's size with its parent's and sets one
 * scale for both axes.
 */
#include "engine/ui/layout/ScaleToFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(ScaleToFit)

void ScaleToFit::Describe(Fields& f) { FIELDS(f, _most); }

void ScaleToFit::OnEnable() {
  Base::OnEnable();
  OnLateFrame();
}

void ScaleToFit::OnLateFrame() {
  const Ref<RectTransform> room = Transform()->Parent();
  const Vector2 own = Transform()->Size();
  if (!room || own.x <= 0 || own.y <= 0) return;
  const Vector2 space = room->Size();
  // 100 by 50 inside 300 by 120 gives min(3, 2.4), cut to 2 by the default `_most`.
  const float scale = Math::Clamp(std::min(space.x / own.x, space.y / own.y), 1, std::max(_most, 1.f));
  if (Object()->LocalScale() != Vector3{scale, scale, 1}) Object()->SetLocalScale({scale, scale, 1});
}
