/*
 * Keeps a raid's entry button in step with two separate conditions. The switch is read again every
 * late frame and decides whether the button is seen, while the account level is read on enabling
 * and decides whether it can be pressed. A tap opens the raid list only when both hold: the level
 * through the button's interactable state, the switch through _isUnLock.
 */
#include "ui/widgets/stages/UIElement_RaidButton.h"

#include <algorithm>
#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/UIPopup_Challenge_Raid.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIElement_RaidButton)

void UIElement_RaidButton::Describe(Fields& f) {
  FIELDS(f, _raidTid);
  OPTIONAL_FIELDS(f, _raidHud, _canvasGroup, _levelLimit, _nowOpenAllState);
}

void UIElement_RaidButton::OnWake() {
  _button = GetComponent<Button>();
  if (_button) _button->onClick.Add(this, &UIElement_RaidButton::OnClicked);
}

void UIElement_RaidButton::CheckOpenContent() {
  int required = 0;
  if (GameTable_Raid::Instanced()) {
    const auto levels = GameTable_Raid::Instance()->GetByRaidTid(_raidTid);
    if (!levels.empty()) {
      // Starts at the largest int so that the first level lowers it: limits of 30, 20 and 40 end
      // at 20. A null entry counts as 0, and a raid without levels keeps the 0 set above.
      required = std::numeric_limits<int>::max();
      for (const auto& level : levels) required = std::min(required, level ? level->accountLevelLimit : 0);
    }
  }
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool open = me && me->UserLevel() >= required;
  if (_button) _button->SetInteractable(open);
  SafeActive(_levelLimit, !open);
  if (!open) SafeSetText(_levelLimit, Localised("Account_Text_Content_Open_User_Level", required));
}

void UIElement_RaidButton::CheckUnLock() {
  _isUnLock = GameTable_EnvVars::GetVarBool(eGameEnvVar::RAID_UNLOCK) || _nowOpenAllState;
  if (_canvasGroup) _canvasGroup->SetAlpha(_isUnLock ? 1.0f : 0.0f);
  SafeActive(_raidHud, _isUnLock);
}

void UIElement_RaidButton::OnClicked() {
  // Uses the result of the last CheckUnLock, since that method changes alpha and _raidHud but not
  // the button's interactable state.
  if (!_isUnLock) return;
  if (const auto list = QvUIManager::OpenPopup<UIPopup_Challenge_Raid>()) list->Init(_raidTid);
}
