/*
 * Shows one actor's portrait, hit points, stamina, buffs and tag cooldown, and reports clicks with
 * that actor. Init binds the actor and Refresh draws its name, level and icons. After that the
 * frame step updates the control mark and the extra-buff effect, and the fixed step updates the
 * bars, buff icons and cooldown. Several values last drawn are kept, so that unchanged ones are
 * not drawn again.
 */
#include "ui/hud/buttons/UIElement_TagButton.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/control/GameController.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/tween/TweenBase.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "ui/hud/HudUtils.h"
#include "ui/hud/buttons/UIElement_Buff.h"

using namespace Qv::UIUtils;
using Qv::Utils::SafeActive;

DEFINE_COMPONENT(UIElement_TagButton)

namespace {

constexpr float kWaitingAlpha = 0.35f;

eStageBuffType::e StageBuffType() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  // Without a running rule the answer is Max, which matches none of the modes tested below.
  return rule ? rule->GetStageBuffType() : eStageBuffType::Max;
}

}  // namespace

void UIElement_TagButton::Describe(Fields& f) {
  FIELDS(f, _iconUseTagImage, _slider_StaminaFillInverse, _isEnpc);
  OPTIONAL_FIELDS(f, _button, _damagedTween, _icon, _coolTime, _coolTimeTxt, _controlActorMark, _deadMark,
                  _triggerActionEffect);
  OPTIONAL_FIELDS(f, _slider_HP, _slider_Stamina, _slider_HPImage, _slider_StaminaImage, _slider_ShieldImage,
                  _slider_Stamina_FullEffect);
  OPTIONAL_FIELDS(f, _buffContentRoot, _buffInstance, _charNameDest, _charLevelDest, _charElementDest, _curHPDest,
                  m_playerNickName);
}

void UIElement_TagButton::OnWake() {
  SafeAddClickEvent(_button, {this, &UIElement_TagButton::OnClickButton});
  _buffObjectPool.Init(_buffInstance, _buffContentRoot);
}

void UIElement_TagButton::Init(Ref<GameActor> pActor, Callback<Ref<GameActor_PC>> pOnClick,
                               std::string_view szNickName) {
  // The same actor keeps its drawn state. For a new one the old ratio must go, or a change from an
  // actor at 0.9 to one at 0.4 would look like damage and play the tween.
  if (pActor != _curActor) {
    _buffIcons.Reset();
    _prevHPRatio.reset();
  }
  _curActor = pActor;
  _onClick = std::move(pOnClick);
  SafeSetText(m_playerNickName, szNickName);
  Refresh();
}

void UIElement_TagButton::Refresh() {
  Object()->SetActive(static_cast<bool>(_curActor));
  if (!_curActor) {
    SafeSetText(_charNameDest, "");
    SafeSetText(_charLevelDest, "");
    return;
  }
  if (_icon) _icon->SetSprite(Portrait());
  SafeSetKey(_charNameDest, _curActor->GetTableData()->nameLocale);
  SafeSetText(_charLevelDest, Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring("Cmn_Char_Stat_Lv"),
                                                  int{_curActor->ActorDatas()->Level()}));
  SafeSetImage(_charElementDest, GameDefine::GetActorElementIcon(_curActor->ActorElementType()));
  // Draws the bar now and does not wait for the next fixed step.
  RefreshHitPoints();
}

Ptr<Sprite> UIElement_TagButton::Portrait() const {
  const Ptr<ActorTableData>& definition = _curActor->GetTableData();
  if (_iconUseTagImage) return definition->illustData->LoadedSprite();
  // Only player characters have a face icon here; other actors get a null sprite.
  const auto character = definition.As<ActorTableData_PC>();
  return character ? character->charFaceIcon->LoadedSprite() : nullptr;
}

void UIElement_TagButton::OnClickButton() {
  const eStageBuffType::e mode = StageBuffType();
  const bool isWatched = mode == eStageBuffType::IDLEMODE || mode == eStageBuffType::CLANBATTLE;
  // In the two watched modes a click counts even while the skill layout is hidden.
  if (GameController::Sets().ShowUI_SkillLayout || isWatched) _onClick(_curActor.As<GameActor_PC>());
}

void UIElement_TagButton::OnFrame() {
  if (!_curActor) return;
  const GameControllerSets& sets = GameController::Sets();
  SafeActive(_controlActorMark, sets.FocusTarget() == _curActor->Object());
  if (!_triggerActionEffect) return;
  ExtraBuffManager* const extraBuffs = HudUtils::ExtraBuffs();
  // The effect invites a tag, so it waits until the shared cooldown is over and needs a living
  // actor.
  const bool canTagIn = sets.SquadTagCooltime() <= 0 && !_curActor->IsDead();
  HudUtils::ShowEffect(
      _triggerActionEffect,
      canTagIn && extraBuffs && extraBuffs->CheckExtraBuffEnabledByCharTid(_curActor->GetTableData()->TId()));
}

void UIElement_TagButton::OnFixedStep() {
  // Returns the icons of the actor that was shown before.
  if (!_curActor) return _buffObjectPool.ChangeObjectCount(0);
  RefreshHitPoints();
  RefreshStamina();
  SafeActive(_deadMark, _curActor->IsDead());
  if (_buffContentRoot && _buffInstance) RefreshBuffIcons();
  // RefreshCooltime uses both without testing them again.
  if (_coolTime && _coolTimeTxt) RefreshCooltime();
}

void UIElement_TagButton::RefreshHitPoints() {
  const float ratio = std::max(_curActor->GetStat_HPRatio(), 0.0f);
  // After a reset the old ratio is empty and differs from any number, so the bar is drawn.
  if (ratio != _prevHPRatio) {
    SafeSetSlider(_slider_HP, ratio);
    SafeSetImageFill(_slider_HPImage, ratio);
    // Plays on a loss only. An empty old ratio compares as less than any number, so the first
    // drawing plays nothing.
    if (_damagedTween && _prevHPRatio > ratio) _damagedTween->Play();
    _prevHPRatio = ratio;
  }

  // The text depends on this pair alone, so a change of either number redraws it and a new actor
  // needs no reset.
  const std::pair curHp{std::max(Math::ToInt(_curActor->GetStat_CurHP()), 0), Math::ToInt(_curActor->GetStat_MaxHP())};
  if (_curHPDest && std::exchange(lastHp, curHp) != curHp)
    _curHPDest->SetText(::Format("{0} / {1}", curHp.first, curHp.second));

  // The shield fills from the far end: across the lost hit points, and on into those that it protects.
  const float shield = _curActor->IsDead() ? 0 : Math::Clamp01(_curActor->ShieldValue() / _curActor->GetStat_CurHP());
  // At a ratio of 0.6 and a shield worth half the current hit points the fill is 0.4 + 0.6 * 0.5 =
  // 0.7: the lost 0.4, then half of the rest. Without a shield it must be zero, or the lost part
  // would look shielded.
  SafeSetImageFill(_slider_ShieldImage, shield > 0 ? 1 - ratio + ratio * shield : 0);
}

void UIElement_TagButton::RefreshStamina() {
  // Stays zero without a stamina bar, which also keeps the full effect off.
  float shown = 0;
  if (_slider_Stamina || _slider_StaminaImage) {
    const auto character = _curActor.As<GameActor_PC>();
    const float ratio = character ? character->Stamina_Ratio() : 0;
    // Inverted, a stamina of 0.25 draws as 0.75, and the full effect then lights when the stamina
    // is empty.
    shown = _slider_StaminaFillInverse ? 1 - ratio : ratio;
  }
  SafeSetSlider(_slider_Stamina, shown);
  SafeSetImageFill(_slider_StaminaImage, shown);
  SafeActive(_slider_Stamina_FullEffect, shown >= 1);
}

void UIElement_TagButton::RefreshBuffIcons() {
  _buffIcons.Update(_curActor->ActorDatas()->GetListWithAllIcons(_buffIcons.Ticket()),
                    _curActor->LimitAbilityBuffIconList(), _curActor->LimitAbilityDebuffIconList());
  // The slots must match the icons in number before one is fetched by its place below.
  if (_buffObjectPool.ActivatedCount() != _buffIcons.Count()) _buffObjectPool.ChangeObjectCount(_buffIcons.Count());
  // At most one icon is drawn in each fixed step, so a long list fills in over several steps.
  if (!_buffIcons.HasUndrawn()) return;

  const int place = _buffIcons.TakeNext();
  const AbilityIconFeed::Icon& icon = _buffIcons.At(place);
  const Ref<UIElement_Buff> slot = _buffObjectPool.Item(place);
  // A limit ability leaves the slot's ability null, so there is nothing to compare and it is
  // always set. An applied one is set only if the slot holds another.
  if (icon.limit) {
    slot->Set_PassiveLimitAbility(icon.limit);
  } else if (slot->AbilParam() != icon.ability) {
    slot->Set(icon.ability);
  }
}

void UIElement_TagButton::RefreshCooltime() {
  const float seconds = std::max(GameController::Sets().SquadTagCooltime(), 0.0f);
  const bool isDead = _curActor->IsDead();
  SafeActive(_coolTimeTxt, seconds > 0 && !isDead);
  // The text shows tenths, so it is rebuilt only when they change: 3.14 and 3.12 seconds both give
  // 31.
  const int tenths = Math::RoundToInt(seconds * 10);
  if (std::exchange(_prevCooltimeX10, tenths) != tenths) _coolTimeTxt->SetText(::Format("{0:0.0}", seconds));

  // A dead actor is covered fully, whatever the cooldown; otherwise 6 of 12 seconds cover half.
  _coolTime->SetFillAmount(isDead ? 1 : seconds / GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_TAG_COOLTIME_VALUE));
  // Dims the hit points while any cover is left, death included. In the arena, or with `_isEnpc`
  // set, they stay at full alpha.
  const bool waits = _coolTime->FillAmount() > 0 && !_isEnpc && StageBuffType() != eStageBuffType::ARENA;
  if (_slider_HPImage) _slider_HPImage->SetAlpha(waits ? kWaitingAlpha : 1);
}
