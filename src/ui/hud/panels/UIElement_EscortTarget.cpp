/*
 * Draws the escorted actor's illustration and hit points, read afresh each frame while a target is
 * bound. Init ties the panel to the actor's destruction, whose handler draws the hit points once
 * more and then drops the reference that OnFrame tests.
 */
#include "ui/hud/panels/UIElement_EscortTarget.h"

#include "battle/actors/GameActor.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"

DEFINE_COMPONENT(UIElement_EscortTarget)

void UIElement_EscortTarget::Describe(Fields& f) {
  FIELDS(f, _root, _targetIllust, _hpBar, _illustColor_LowHP, _illustColor_LowHP_Dark, _hpAlertTime_HalfHP,
         _hpAlertTime_LowHP);
}

void UIElement_EscortTarget::Init(Ref<GameActor> pActor) {
  // The old hook goes first, so binding the same actor again leaves a single handler.
  if (_targetActor) _targetActor->onDestroy.RemoveAll(this);
  _targetActor = pActor;
  _root->SetActive(static_cast<bool>(pActor));
  if (!pActor) return;
  _targetIllust->SetSprite(pActor->GetTableData()->illustData->LoadedSprite());
  RefreshHP();
  pActor->onDestroy.Add(this, &UIElement_EscortTarget::OnTargetDestroy);
}

void UIElement_EscortTarget::OnFrame() {
  if (_targetActor) RefreshHP();
}

void UIElement_EscortTarget::OnTargetDestroy(Ref<Qv::QvEntity>) {
  RefreshHP();
  _targetActor = nullptr;
}

void UIElement_EscortTarget::RefreshHP() {
  constexpr float kHalfHP = 0.5f, kLowHP = 0.2f;
  const float ratio = _targetActor->GetStat_HPRatio();
  _hpBar->SetFillAmount(ratio);
  if (ratio > kHalfHP) {
    _targetIllust->SetColor(Color::White());
    _alertTime = 0;
    _alertTimeIncrease = false;
    return;
  }

  const float step = Qv::TimeUtils::GameTime() / (ratio <= kLowHP ? _hpAlertTime_LowHP : _hpAlertTime_HalfHP);
  // With a GameTime of 0.033 and a half pulse of 0.33 the step is 0.1. From the resting state the
  // first step goes below 0, which turns the pulse upward; reaching 1 turns it back.
  _alertTime += _alertTimeIncrease ? step : -step;
  _alertTimeIncrease = _alertTimeIncrease ? _alertTime < 1 : _alertTime <= 0;
  _targetIllust->SetColor(Math::Lerp(_illustColor_LowHP, _illustColor_LowHP_Dark, _alertTime));
}
