/*
 * Four buttons share one place, each the face of one auto-play setting. A click passes the next
 * setting to the callback from Init and leaves the faces alone. They swap when OnSetChangeAutoMode
 * is called with `bCheckCallback` false.
 */
#include "ui/hud/buttons/UIElement_AutoButton.h"

#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/UIUtils.h"

using Qv::Utils::SafeActive;

DEFINE_COMPONENT(UIElement_AutoButton)

void UIElement_AutoButton::Describe(Fields& f) { FIELDS(f, _manual, _halfAuto, _fullAuto, _fullAuto2); }

void UIElement_AutoButton::OnWake() {
  const auto leadsTo = [this](Ref<Button> face, eAutoPlayState::e state, bool specialSkills) {
    Qv::UIUtils::SafeAddClickEvent(face, {this, [=, this] { OnSetChangeAutoMode(state, specialSkills, true); }});
  };
  // Clicks run from manual to half auto, to full auto with special skills, and back to manual.
  // Full auto without them is not on that round; a click there turns the special skills on.
  leadsTo(_manual, eAutoPlayState::HalfAuto, false);
  leadsTo(_halfAuto, eAutoPlayState::FullAuto, true);
  leadsTo(_fullAuto, eAutoPlayState::FullAuto, true);
  leadsTo(_fullAuto2, eAutoPlayState::Manual, false);
}

void UIElement_AutoButton::OnSetChangeAutoMode(eAutoPlayState::e eState, bool bAutoSpecialSkill, bool bCheckCallback) {
  if (bCheckCallback) return _onClickEvent(eState, bAutoSpecialSkill);
  SafeActive(_manual, eState == eAutoPlayState::Manual);
  SafeActive(_halfAuto, eState == eAutoPlayState::HalfAuto);
  SafeActive(_fullAuto, eState == eAutoPlayState::FullAuto && !bAutoSpecialSkill);
  SafeActive(_fullAuto2, eState == eAutoPlayState::FullAuto && bAutoSpecialSkill);
}

void UIElement_AutoButton::SetInteractable(bool bInteractable) {
  // Shows the button for either value, so a locked one stays visible.
  Object()->SetActive(true);
  for (const Ref<Button> face : {_manual, _halfAuto, _fullAuto, _fullAuto2})
    Qv::UIUtils::SafeSetInteractable(face, bInteractable);
}
