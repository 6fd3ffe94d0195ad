/*
 * Spreads the items of a layout over an arc and places other objects relative to them. A
 * recalculation of a layout with children ends in onUpdateLayout, which makes each subscribed
 * QvRadialTransform follow its target's new position.
 */
#include "framework/presentation/widgets/QvRadialLayout.h"

#include "engine/ui/RectTransform.h"

namespace Qv {

DEFINE_COMPONENT(QvRadialLayout)
DEFINE_COMPONENT(QvRadialTransform)

void QvRadialLayout::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _clockWise, _distance, _minAngle, _maxAngle, _startAngle);
}

void QvRadialLayout::OnEnable() {
  Base::OnEnable();
  CalculateRadial();
}

void QvRadialLayout::Change(float& setting, float value) {
  setting = value;
  CalculateRadial();
}

void QvRadialLayout::CalculateRadial() {
  constexpr Vector2 kCentre{0.5f, 0.5f};
  if (Object()->ChildCount() == 0) return;

  const std::vector<Ref<RectTransform>> items = Items();
  float degrees = _startAngle;
  for (const Ref<RectTransform> item : items) {
    item->SetPivot(kCentre);
    item->SetAnchor(kCentre);
    const float radians = degrees * Math::kDegToRad;
    item->Object()->SetLocalPosition(Vector3{std::cos(radians), std::sin(radians), 0} * _distance);
    // Dividing by the count, not by the gaps, keeps a full circle from putting the last item on
    // the first: from 0 to 360, four items step by 90 and end at 270.
    degrees += (_clockWise ? -1 : 1) * (_maxAngle - _minAngle) / static_cast<float>(items.size());
  }
  onUpdateLayout();
}

void QvRadialTransform::Describe(Fields& f) { OPTIONAL_FIELDS(f, _radialLayout, _radialTarget, _distanceFromTarget); }

void QvRadialTransform::Init(Ref<QvRadialLayout> pLayout, Ref<RectTransform> pTarget) {
  // Leaving the old layout first keeps a repeated Init from subscribing twice.
  if (_radialLayout) _radialLayout->onUpdateLayout.Remove(this, &QvRadialTransform::CalculateRadial);
  _radialLayout = pLayout;
  _radialTarget = pTarget;
  if (_radialLayout) _radialLayout->onUpdateLayout.Add(this, &QvRadialTransform::CalculateRadial);
  CalculateRadial();
}

void QvRadialTransform::CalculateRadial() {
  if (!_radialLayout || !_radialTarget) return;
  const Vector3 target = _radialTarget->Object()->Position();
  // Continues the line from the layout through the target: a layout at x = 0, a target at 100 and
  // a distance of 20 give 120.
  Object()->SetPosition(target + (target - _radialLayout->Object()->Position()).Normalized() * _distanceFromTarget);
}

}  // namespace Qv
