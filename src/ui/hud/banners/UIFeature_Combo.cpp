/*
 * Counts a hit streak on screen and lets it lapse. Each combo refresh writes the number, restarts
 * the pop-in routine and refills the chain time. The frame step drains that time, plays the show
 * tweens on the first frame of a chain and the hide tweens once the time is gone. The pop-in ends
 * by setting a shake time, which the same frame step works off.
 */
#include "ui/hud/banners/UIFeature_Combo.h"

#include "base/Random.h"
#include "battle/actors/EventManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/definitions/GameTable_EnvVars.h"

DEFINE_COMPONENT(UIFeature_Combo)

namespace {

constexpr float kPopStepSeconds = 0.01f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeRadius = 2;

float ChainSeconds() { return GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_COMBO_CHAINTIME); }

/// From a generator of its own, so that the HUD never disturbs the draws of the battle.
Vector2 PointInUnitCircle() {
  // Static, so it is seeded once and all banners draw from one sequence.
  static RandomGenerator random(0);
  const float angle = random.Range(0.0f, 2 * Math::kPi);
  // The square root spreads the points evenly over the disc; a plain radius would crowd them at
  // the centre. A draw of 0.25 gives radius 0.5, and that inner disc holds a quarter of the area.
  return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(random.Value());
}

}  // namespace

void UIFeature_Combo::Describe(Fields& f) {
  FIELDS(f, _comboImg, _comboNumbers, _comboTime, _comboTween_Show, _comboTween_Hide, _duration_handleSize);
  FIELDS(f, _textStartSizeVec, _textEndSizeVec, _ImgStartSizeVec, _ImgEndSizeVec);
  OPTIONAL_FIELDS(f, _comboTween_Number);
}

void UIFeature_Combo::OnWake() { _comboTime->SetRange(0, ChainSeconds()); }

void UIFeature_Combo::OnEnable() {
  EventManager::CombatTrigger.onComboRefresh.Add(this, &UIFeature_Combo::OnComboRefresh);
  // Shakes are offsets from this place. OnDisable puts the number back there, or a banner disabled
  // in mid-shake would take a shifted place as its origin when next enabled.
  _comboOriginPos = _comboNumbers->Transform()->AnchoredPosition();
}

void UIFeature_Combo::OnDisable() {
  EventManager::CombatTrigger.onComboRefresh.RemoveAll(this);
  _comboNumbers->Transform()->SetAnchoredPosition(_comboOriginPos);
}

void UIFeature_Combo::OnComboRefresh(int nCombo, float /*fDamage*/) {
  _comboNumbers->SetText(std::to_string(nCombo));
  // Two routines at once would both write the scale and alpha.
  _comboEffectCor.Stop();
  _comboEffectCor = StartRoutine(ComboUI_Effect());
  _leastComboTime = ChainSeconds();
  if (_comboTween_Number) _comboTween_Number->Play();
}

void UIFeature_Combo::OnFrame() {
  if (_leastComboTime > 0) RunChainTime();
  if (_shakeTime > 0) Shake();
}

void UIFeature_Combo::RunChainTime() {
  // The exchange yields the old value, so the tweens are switched on the first frame of a chain
  // and not on each later hit.
  if (!std::exchange(_isShow, true)) {
    // A hit may come while the banner is still fading out.
    for (const auto tween : _comboTween_Hide) tween->Stop(false);
    for (const auto tween : _comboTween_Show) tween->Play();
  }
  _leastComboTime -= Qv::TimeUtils::GameTime();
  _comboTime->SetValue(_leastComboTime);
  if (_leastComboTime > 0) return;
  _isShow = false;
  for (const auto tween : _comboTween_Hide) tween->Play();
}

void UIFeature_Combo::Shake() {
  _shakeTime -= Time::Delta();
  // The last step has no offset, which brings the number back exactly to its origin.
  const Vector2 offset = _shakeTime > 0 ? PointInUnitCircle() * kShakeRadius : Vector2{};
  _comboNumbers->Transform()->SetAnchoredPosition(_comboOriginPos + offset);
}

Routine UIFeature_Combo::ComboUI_Effect() {
  // With the default 0.1 seconds a step adds 0.01 / 0.1 = 0.1, so the pop takes about ten steps.
  for (float progress = 0; progress <= 1; progress += kPopStepSeconds / _duration_handleSize) {
    ShowPop(progress);
    co_await Seconds(kPopStepSeconds);
  }
  // Added-up steps can miss 1 by rounding or jump over it; this sets the exact end.
  ShowPop(1);
  ShakeEffect(kShakeSeconds);
}

void UIFeature_Combo::ShowPop(float progress) {
  _comboNumbers->Object()->SetLocalScale(Math::Lerp(_textStartSizeVec, _textEndSizeVec, progress));
  _comboNumbers->SetAlpha(progress);
  _comboImg->Object()->SetLocalScale(Math::Lerp(_ImgStartSizeVec, _ImgEndSizeVec, progress));
  _comboImg->SetAlpha(progress);
}
