/*
 * Shows the current boss's name, element and stacked hit point bars. The spawn event stores the
 * boss and starts a routine that each frame eases a trailing value towards the real one, has
 * BossGauge split both into bars, and draws the result. The stored boss drives everything:
 * clearing it ends the routine, and OnEnable uses it to start again. Init and Release pair the
 * event hooks.
 */
#include "ui/hud/panels/UIFeature_BossInfo.h"

#include "base/Format.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"

DEFINE_COMPONENT(UIFeature_BossInfo)

BossGauge BossGauge::Of(float target, float trailing, float perBar) {
  // With 100 per bar, target 250 and trailing 290 give top bar 3, fill 0.5 and trail 0.9. Target
  // 190 and trailing 250 straddle two bars: the top bar is 2, filled to 0.9, its trail is full and
  // 0.5 spills into the overflow. Target 50 and trailing 350 lie further apart, so bar 3 is on top
  // with a fill of 0 until the trail comes closer.
  const int trailingBar = Math::CeilToInt(trailing / perBar);
  const int fullBars = Math::FloorToInt(target / perBar);
  const float base = static_cast<float>(fullBars) * perBar;
  const float trail = (trailing - base) / perBar;
  return {.topBar = trailingBar >= fullBars + 2 ? trailingBar - 1 : trailingBar,
          .isLastBar = trailingBar <= 1,
          .fill = trailingBar > fullBars + 2 ? 0 : (target - base) / perBar,
          .trailFill = std::min(trail, 1.0f),
          .overflowFill = std::max(trail - 1, 0.0f)};
}

void UIFeature_BossInfo::Describe(Fields& f) {
  FIELDS(f, _nameDesc, _elementIcon, _hpSlider, _hpSlider_Image, _backSlider, _fowardSlider, _sliderBackground,
         _sliderMultiplyDesc, _sliderColor_Zero, _sliderColor_List, _sliderLerpTime);
}

void UIFeature_BossInfo::Init() {
  EventManager::RuleTrigger.onBossSpawn.AddUnique(this, &UIFeature_BossInfo::ActivateBossInfo);
  EventManager::RuleTrigger.onBossKilled.AddUnique(this, &UIFeature_BossInfo::DeactivateBossInfo);
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIFeature_BossInfo::RefreshElement);
}

void UIFeature_BossInfo::Release() {
  EventManager::RuleTrigger.onBossSpawn.RemoveAll(this);
  EventManager::RuleTrigger.onBossKilled.RemoveAll(this);
  Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this);
}

void UIFeature_BossInfo::OnEnable() {
  if (_bossENPC) ActivateBossInfo(_bossENPC);
}

void UIFeature_BossInfo::ActivateBossInfo(Ref<GameActor_ENPC> pActor) {
  _bossENPC = pActor;
  // Activation can run OnEnable, which calls back in here, so the boss is stored beforehand and
  // older routines are stopped before one is started. Under an inactive parent none starts, and
  // OnEnable does it later.
  Object()->SetActive(true);
  RefreshElement();
  StopAllRoutines();
  if (IsActiveAndEnabled()) StartRoutine(BossHPSlider_Internal());
}

void UIFeature_BossInfo::DeactivateBossInfo(Ref<Qv::QvEntity>) {
  if (Qv::QvFramework::GameClosed()) return;
  _bossENPC = nullptr;
  Qv::QvDebug::PrintLog(Qv::eMessageType::None, "[ObjMan] CreateBoss - Deactivate boss info");
  Object()->SetActive(false);
}

void UIFeature_BossInfo::RefreshElement() {
  if (!_bossENPC) return;
  _nameDesc->SetText(_bossENPC->GetTableData()->CombineNameFullstring(_bossENPC->ActorDatas()->Level()));
  _elementIcon->SetSprite(GameDefine::GetActorElementIcon(_bossENPC->ActorElementType()));
}

Routine UIFeature_BossInfo::BossHPSlider_Internal() {
  // Keeps a boss at full health inside its top bar, not at the empty start of one more.
  constexpr float kJustBelow = 0.1f;
  // A multiplier below 1 counts as one bar. A maximum of 1000 with a multiplier of 4 gives 250 per
  // bar, fixed for the life of the routine.
  const float perBar =
      _bossENPC->GetStat_MaxHP() / static_cast<float>(std::max(_bossENPC->GetTableData()->gaugeMultiply, 1));
  float trailing = _bossENPC->GetStat_CurHP();
  while (_bossENPC) {
    const float target = std::max(_bossENPC->GetStat_CurHP() - kJustBelow, 0.0f);
    // Each frame closes a share of the remaining gap: at a GameTime of 0.1 and a lerp time of 1,
    // trailing 300 moves to 290 for a target of 200.
    trailing = Math::Lerp(trailing, target, Qv::TimeUtils::GameTime() / _sliderLerpTime);
    Draw(BossGauge::Of(target, trailing, perBar));
    co_await EndOfFrame();
  }
}

void UIFeature_BossInfo::Draw(const BossGauge& gauge) {
  // The background wears the colour of the bar beneath, which appears as the top one empties.
  _sliderBackground->SetColor(gauge.isLastBar ? _sliderColor_Zero : ColorOfBar(gauge.topBar - 1));
  _hpSlider_Image->SetColor(ColorOfBar(gauge.topBar));
  _hpSlider->SetFillAmount(gauge.fill);
  _backSlider->SetFillAmount(gauge.trailFill);
  _fowardSlider->SetFillAmount(gauge.overflowFill);
  _sliderMultiplyDesc->Object()->SetActive(!gauge.isLastBar);
  // The label counts the bars still below the top one, so bar 4 reads "x3".
  if (gauge.topBar >= 2 && std::exchange(_shownBar, gauge.topBar) != gauge.topBar)
    _sliderMultiplyDesc->SetText(Format("x{0}", gauge.topBar - 1));
}

Color UIFeature_BossInfo::ColorOfBar(int bar) const {
  // Colours repeat up the stack: with three of them, bars 1 and 4 both take the first. Adding the
  // count keeps the index from going negative for bar 0, which takes the last.
  const int count = std::ssize(_sliderColor_List);
  return count == 0 ? _sliderColor_Zero : _sliderColor_List[(std::max(bar, 0) + count - 1) % count];
}
