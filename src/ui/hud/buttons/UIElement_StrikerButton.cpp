/*
 * Asks the controller each frame for the friend's character and shows the button only while there
 * is one. The icons are loaded on the first frame with a friend, the cooldown is redrawn on each.
 * Clicks reach the callback from Init only while the battle accepts commands.
 */
#include "ui/hud/buttons/UIElement_StrikerButton.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/world/control/GameController.h"
#include "engine/ui/UI.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"

using namespace Qv::UIUtils;

DEFINE_COMPONENT(UIElement_StrikerButton)

void UIElement_StrikerButton::Describe(Fields& f) {
  FIELDS(f, _button, _canvasGroup);
  OPTIONAL_FIELDS(f, _icon, _elementIcon, _coolTime, _coolTimeText);
}

void UIElement_StrikerButton::OnWake() { SafeAddClickEvent(_button, {this, &UIElement_StrikerButton::OnClickButton}); }

void UIElement_StrikerButton::Init(Callback<> pOnClick) {
  _onClickStriker = std::move(pOnClick);
  // OnFrame returns before it touches the cooldown when there is no friend, so it is switched off
  // here.
  if (!GameController::Sets().FriendActor()) EnableCooltime(false);
}

void UIElement_StrikerButton::OnClickButton() {
  if (HudUtils::BattleAcceptsCommands()) _onClickStriker();
}

void UIElement_StrikerButton::EnableCooltime(bool enabled) {
  Qv::Utils::SafeEnable(_coolTime, enabled);
  Qv::Utils::SafeEnable(_coolTimeText, enabled);
}

void UIElement_StrikerButton::OnFrame() {
  const GameControllerSets& sets = GameController::Sets();
  const Ref<GameActor_PC> striker = sets.FriendActor();
  for (const Ref<CanvasGroup> group : _canvasGroup) {
    // Alpha alone would leave an unseen button that still takes touches, so both change together.
    group->SetAlpha(striker ? 1 : 0);
    group->SetBlocksTouches(static_cast<bool>(striker));
  }
  if (!striker) return;

  // Undoes what Init switched off, for a friend who appears after it.
  EnableCooltime(true);
  // The exchange sets the flag and yields its old value, so the sprites are set once and not in
  // each frame.
  if (!std::exchange(m_isIconLoad, true)) {
    SafeSetImage(_icon, striker->GetTableData()->iconData->LoadedSprite());
    SafeSetImage(_elementIcon, GameDefine::GetActorElementIcon(striker->ActorDatas()->ElementType()));
  }
  SafeSetImageFill(_coolTime, sets.FriendActorCoolTimeRatio());
  _cooltimeLabel.Show(_coolTimeText, sets.FriendActorCoolTime());
}
