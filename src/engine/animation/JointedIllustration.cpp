/*
 * Clones a template for this object and drives the clone's Animator. The animation name and time
 * scale are remembered even while nothing is shown: OnEnable plays the name again, and SetData
 * hands the scale to each new clone.
 */
#include "engine/animation/JointedIllustration.h"

#include "engine/animation/Animator.h"

DEFINE_COMPONENT(JointedIllustration)

void JointedIllustration::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _data, _shown);
  FIELDS(f, _animation, _timeScale);
}

void JointedIllustration::OnEnable() {
  if (!_shown) SetData(_data);
  if (_shown) _shown->SetActive(true);
  // The copy matters: SetAnimation takes a view and assigns it to `_animation`, the very string
  // that a direct view would point into.
  SetAnimation(std::string(_animation));
}

void JointedIllustration::OnDisable() {
  if (_shown && !IsEnabled()) _shown->SetActive(false);
}

void JointedIllustration::SetData(Ref<SceneObject> data) {
  if (_shown) _shown->DestroyNow();
  _data = data;
  if (!data) return;
  _shown = data->Clone(Object());
  _shown->SetActive(IsEnabled());
  SetTimeScale(_timeScale);
}

bool JointedIllustration::SetAnimation(std::string_view name) {
  _animation = name;
  const Ref<Animator> animator = FindAnimator();
  return animator && animator->Play(name);
}

void JointedIllustration::SetTimeScale(float scale) {
  _timeScale = scale;
  if (const Ref<Animator> animator = FindAnimator()) animator->speed = scale;
}

Ref<Animator> JointedIllustration::FindAnimator() const { return _shown ? _shown->GetComponent<Animator>() : nullptr; }
