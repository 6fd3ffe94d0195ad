/*
 * Fades a banner in, holds it and fades it out again, with a sound at the start. Play restarts the
 * sequence from nothing if it is already running. Stop is the common end: the routine, the boss
 * popup and enabling the component all lead there.
 */
#include "ui/hud/banners/UIFeature_Warning.h"

#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/screens/stage/story/UIPopup_BossPresent.h"

DEFINE_COMPONENT(UIFeature_Warning)

void UIFeature_Warning::Describe(Fields& f) { FIELDS(f, _canvasGroup, _root, _playTime, _fadeTime, _effectSound); }

void UIFeature_Warning::Init() {
  _canvasGroup->SetAlpha(0);
  // Repeated calls of Init still leave one subscription.
  UIPopup_BossPresent::onBossPresentPopup.AddUnique(this, &UIFeature_Warning::Stop);
}

void UIFeature_Warning::Release() { UIPopup_BossPresent::onBossPresentPopup.RemoveAll(this); }

void UIFeature_Warning::Play() {
  if (GameSystem_ScreenProtector::Hides(ProtectType::UI)) return;
  StopAllRoutines();
  _root->SetActive(true);
  StartRoutine(Flash());
  GameTable_SFX::PlaySound(_effectSound);
}

void UIFeature_Warning::Stop() {
  _root->SetActive(false);
  StopAllRoutines();
  _canvasGroup->SetAlpha(0);
}

Routine UIFeature_Warning::Flash() {
  _canvasGroup->SetAlpha(0);
  while (_canvasGroup->Alpha() < 1) {
    co_await EndOfFrame();
    // A frame of 0.05 seconds with a fade of 0.5 adds 0.1.
    _canvasGroup->SetAlpha(_canvasGroup->Alpha() + Qv::TimeUtils::GameTime() / _fadeTime);
  }
  // Both fades come out of the total: 2 - 2 * 0.5 holds for one second.
  co_await Seconds(_playTime - 2 * _fadeTime);
  while (_canvasGroup->Alpha() > 0) {
    co_await EndOfFrame();
    _canvasGroup->SetAlpha(_canvasGroup->Alpha() - Qv::TimeUtils::GameTime() / _fadeTime);
  }
  Stop();
}
