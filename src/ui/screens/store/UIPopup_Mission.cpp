/*
 * Shows one of two content areas, chosen by the toggle last switched on. OnWake prepares a pool
 * for each area and binds the toggles, whose handlers pass their tag to RefreshByTab.
 */
#include "ui/screens/store/UIPopup_Mission.h"

#include "engine/ui/UI.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/social/UIList_UserInfo.h"

DEFINE_COMPONENT(UIPopup_Mission)

using namespace Drawing;

void UIPopup_Mission::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _toggles_Tag, _root_DAW, _contentRoot_DAW, _contentInstance_DAW, _root_Achieve, _contentRoot_Achieve,
         _contentInstance_Achieve);
  OPTIONAL_FIELDS(f, _slot_Items, _slider_DAW, _text_DAW);
}

void UIPopup_Mission::OnWake() {
  Base::OnWake();
  _objectPool_DAW.Init(_contentInstance_DAW, _contentRoot_DAW);
  _objectPool_Achievement.Init(_contentInstance_Achieve, _contentRoot_Achieve);
  const Callback<bool> toggled[] = {{this, &UIPopup_Mission::OnToggledDaily},
                                    {this, &UIPopup_Mission::OnToggledWeekly},
                                    {this, &UIPopup_Mission::OnToggledAchievement}};
  // Toggles are matched to handlers by position, and the smaller count ends the loop, so a layout
  // with fewer toggles is accepted.
  for (int i = 0; i < std::min<int>(std::ssize(_toggles_Tag), std::size(toggled)); ++i) {
    Qv::UIUtils::SafeAddClickEvent(_toggles_Tag[i], toggled[i]);
  }
}

void UIPopup_Mission::RefreshByTab(eMissionTag eTag) {
  const bool achievements = eTag == eMissionTag::Achievement;
  // Daily and weekly share one area.
  SafeActive(_root_DAW, !achievements);
  SafeActive(_root_Achieve, achievements);
}

void UIPopup_Mission::OnToggledDaily(bool bOn) {
  // A toggle going off is ignored, so the tab being left cannot bring its own area back.
  if (bOn) RefreshByTab(eMissionTag::Daily);
}

void UIPopup_Mission::OnToggledWeekly(bool bOn) {
  if (bOn) RefreshByTab(eMissionTag::Weekly);
}

void UIPopup_Mission::OnToggledAchievement(bool bOn) {
  if (bOn) RefreshByTab(eMissionTag::Achievement);
}
