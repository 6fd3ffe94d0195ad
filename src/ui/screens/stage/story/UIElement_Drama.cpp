/*
 * Plays a story page part by part and lets a click cut each wait short. `OnWake` collects the
 * parts, `PlayElement` hides them and starts the routine, and the button and the timer both end a
 * wait by clearing `_isWaiting`.
 */
#include "ui/screens/stage/story/UIElement_Drama.h"

#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/tween/TweenBase.h"

DEFINE_COMPONENT(UIElement_Drama)
DEFINE_COMPONENT(UIElement_DramaTransparent)

namespace {

// Real seconds, so a changed game speed does not alter the reading time.
constexpr float kSecondsPerPart = 3;

}  // namespace

void UIElement_Drama::Describe(Fields& f) { FIELDS(f, _btn_Next, _contentRoot); }

void UIElement_Drama::OnWake() {
  for (const Ref<SceneObject>& child : _contentRoot->Object()->Children()) {
    const auto tween = child->GetComponent<Qv::TweenBase>();
    // Children inactive at this moment are left out for good, so the collection must come before
    // `HideAllElement`.
    if (tween && child->IsActiveInHierarchy()) _elements.push_back(tween);
  }
  HideAllElement();
  _btn_Next->onClick.Add(this, &UIElement_Drama::OnClickNext);
}

void UIElement_Drama::HideAllElement() { Qv::Utils::SafeActive(_elements, false); }

void UIElement_Drama::PlayElement(Callback<> pOnComplete) {
  HideAllElement();
  StartRoutine(PlayElement_Internal(std::move(pOnComplete)));
}

Routine UIElement_Drama::PlayElement_Internal(Callback<> pOnComplete) {
  for (size_t i = 0; i < _elements.size(); ++i) {
    _elements[i]->Object()->SetActive(true);
    // Set anew for each part, so one click advances by one part only.
    _isWaiting = true;
    for (float left = kSecondsPerPart; _isWaiting;) {
      left -= Qv::TimeUtils::RealTime();
      if (left <= 0) _isWaiting = false;
      co_await EndOfFrame();
    }
    _elements[i]->Stop(1.f);
    // The part before stayed as the backdrop against which this one came in.
    if (i > 0) _elements[i - 1]->Object()->SetActive(false);
  }
  // Reached after the last part, which stays visible, or straight away if the page has no parts.
  pOnComplete();
}

void UIElement_DramaTransparent::Describe(Fields& f) {
  FIELDS(f, _forceSetTime, _tweenTime);
  OPTIONAL_FIELDS(f, _tweenTarget);
}

void UIElement_DramaTransparent::OnWake() {
  // The target is an optional field, hence the null check.
  if (_forceSetTime && _tweenTarget) _tweenTarget->SetDuring(_tweenTime);
}
