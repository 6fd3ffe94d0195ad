/*
 * Applies a tween's progress to concrete properties. On waking, a listener finds its tween and
 * target and then subscribes; from there the tween calls OnUpdate with the eased progress, which
 * is mixed into a value between start and end or looked up on a path. Apart from TweenSlider,
 * OnUpdate uses its target unchecked and relies on FindTarget having succeeded. Position, rotation
 * and scale follow a progress outside 0 to 1, while alpha and colour stay within their ends.
 */
#include "framework/presentation/tween/TweenComponents.h"

#include "engine/ui/UI.h"
#include "engine/ui/layout/BezierPath.h"
#include "framework/presentation/tween/TweenBase.h"

namespace Qv {

DEFINE_COMPONENT(TweenListener)
DEFINE_COMPONENT(TweenPosition)
DEFINE_COMPONENT(TweenRecttransform)
DEFINE_COMPONENT(TweenRecttransform_Scale)
DEFINE_COMPONENT(TweenTransform)
DEFINE_COMPONENT(TweenRotate)
DEFINE_COMPONENT(TweenScale)
DEFINE_COMPONENT(TweenSlider)
DEFINE_COMPONENT(TweenUICanvasGroup)
DEFINE_COMPONENT(TweenUIColor)
DEFINE_COMPONENT(TweenBezier)
DEFINE_COMPONENT(TweenBezierRecttransform)
DEFINE_COMPONENT(TweenBezierTransform)

static Vector3 ScaleAt(Vector3 start, Vector3 end, float progress) {
  const Vector3 scale = Math::LerpUnclamped(start, end, progress);
  // Adding the components tests them together, since one NaN makes the sum NaN. The scale then
  // falls back to zero.
  return std::isnan(scale.x + scale.y + scale.z) ? Vector3::Zero() : scale;
}

void TweenListener::Describe(Fields& f) { OPTIONAL_FIELDS(f, _tweenBase); }

void TweenListener::OnWake() {
  // The tween is looked for first, and a listener that lacks it or its target never subscribes, so
  // it gets no updates.
  if (!DefaultToOwn(_tweenBase) || !FindTarget()) return SetEnabled(false);
  _tweenBase->AddListener(this);
}

void TweenPosition::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _startPosition, _endPosition);
}

void TweenRecttransform::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target);
}

bool TweenRecttransform::FindTarget() { return DefaultToOwn(_target); }

void TweenRecttransform::OnUpdate(float fRatio) {
  // Unclamped, so that a curve such as Back can pass the end: from 0 to 100, a progress of 1.1
  // gives 110.
  _target->SetAnchoredPosition(Math::LerpUnclamped(_startPosition, _endPosition, fRatio).XY());
}

void TweenRecttransform_Scale::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _startScale, _endScale);
}

void TweenRecttransform_Scale::OnUpdate(float fRatio) {
  Base::OnUpdate(fRatio);
  _target->Object()->SetLocalScale(ScaleAt(_startScale, _endScale, fRatio));
}

void TweenTransform::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target, _useLocalPosition);
}

void TweenTransform::OnUpdate(float fRatio) {
  const Vector3 position = Math::LerpUnclamped(_startPosition, _endPosition, fRatio);
  _useLocalPosition ? _target->SetLocalPosition(position) : _target->SetPosition(position);
}

void TweenRotate::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target, _startRotate, _endRotate);
}

void TweenRotate::OnUpdate(float fRatio) {
  // Each angle is mixed alone, without seeking the shorter way round: 350 to 10 passes 180 at the
  // half.
  _target->SetLocalEulerAngles(Math::LerpUnclamped(_startRotate, _endRotate, fRatio));
}

void TweenScale::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target, _startScale, _endScale);
}

void TweenScale::OnUpdate(float fRatio) { _target->SetLocalScale(ScaleAt(_startScale, _endScale, fRatio)); }

void TweenSlider::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _targetSlider, _targetImage, _startValue, _endValue);
}

bool TweenSlider::FindTarget() {
  // Searches this object unless both targets are assigned, and looks for an image just when it has
  // no slider.
  if (_targetSlider && _targetImage) return true;
  _targetSlider = GetComponent<Slider>();
  if (!_targetSlider) _targetImage = GetComponent<Image>();
  return _targetSlider || _targetImage;
}

void TweenSlider::OnUpdate(float fRatio) {
  // A NaN progress gives the value 0, not the start value.
  const float value = std::isnan(fRatio) ? 0 : Math::LerpUnclamped(_startValue, _endValue, fRatio);
  if (_targetSlider) _targetSlider->SetValue(value);
  if (_targetImage) _targetImage->SetFillAmount(value);
}

void TweenUICanvasGroup::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target, _startAlpha, _endAlpha);
}

bool TweenUICanvasGroup::FindTarget() { return DefaultToOwn(_target); }

// The clamped form holds a progress of 1.1 at the end alpha.
void TweenUICanvasGroup::OnUpdate(float fRatio) { _target->SetAlpha(Math::Lerp(_startAlpha, _endAlpha, fRatio)); }

void TweenUIColor::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target, _startColor, _endColor);
}

bool TweenUIColor::FindTarget() { return DefaultToOwn(_target); }

void TweenUIColor::OnUpdate(float fRatio) { _target->SetColor(Math::Lerp(_startColor, _endColor, fRatio)); }

void TweenBezier::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _bezierCurve, _lerpUseTweenPercent);
}

void TweenBezierRecttransform::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target);
}

// The path has no default on the same object, so it must be assigned or the listener disables
// itself.
bool TweenBezierRecttransform::FindTarget() { return DefaultToOwn(_target) && _bezierCurve; }

void TweenBezierRecttransform::OnUpdate(float fRatio) {
  // An anchored position is flat, so the depth of the path's point is dropped.
  _target->SetAnchoredPosition(_bezierCurve->LocalPointAt(fRatio, _lerpUseTweenPercent).XY());
}

void TweenBezierTransform::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _target);
}

void TweenBezierTransform::OnUpdate(float fRatio) {
  _target->SetPosition(_bezierCurve->PointAt(fRatio, _lerpUseTweenPercent));
}

}  // namespace Qv
