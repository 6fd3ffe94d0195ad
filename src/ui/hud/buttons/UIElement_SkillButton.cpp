/*
 * Mirrors one skill's cooldown on a button and passes presses on to the callback from Init. Each
 * frame OnFrame works out which share of the cooldown remains and hands it to the steps for fill
 * and fade, while colours and effects depend on whether the skill is ready. A null skill makes an
 * empty slot with a lock. Without a controlled character the frame stops early at ShowNobody.
 */
#include "ui/hud/buttons/UIElement_SkillButton.h"

#include "battle/actors/GameActor_PC.h"
#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/world/control/GameController.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/ChainSkillTableData.h"

using namespace Qv::UIUtils;
using Qv::Utils::SafeActive;

DEFINE_COMPONENT(UIElement_SkillButton)

namespace {

constexpr float kBlinksPerSecond = 1.25f;
constexpr float kBlinkDepth = 0.35f;

}  // namespace

void UIElement_SkillButton::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _skillButton, _skillIcon, _lockedIcon, _skillCoolTimeDest, _skillCoolTimeText,
                  _skillCoolTime_Minimal);
  OPTIONAL_FIELDS(f, _autoHideWhenOtherSkillActive, _canvasGroup, _chainLinkEffect, _triggerActionEffect,
                  _cooltimeEffect);
  FIELDS(f, _skillIcon_Active, _skillIcon_Deactive, _skillCoolTimeDest_Active, _skillCoolTimeDest_Deactive,
         _skillCoolTime_Minimal_Active, _skillCoolTime_Minimal_Deactive);
  FIELDS(f, _cooltimeFillInverse, _isAutoHide, _autoHideTime, _autoHideWhenTimeZero, _disableWhenCooltime,
         blinkWhenAvailable);
}

void UIElement_SkillButton::OnWake() {
  if (_skillButton) _skillButton->onPress.Add(this, &UIElement_SkillButton::OnClickSkillButton);
}

void UIElement_SkillButton::Init(Ptr<GameActorSkillInfo> pSkill, Callback<Ptr<GameActorSkillInfo>> pOnClick) {
  _targetSkillInfo = std::move(pSkill);
  _onClickedCastButton = std::move(pOnClick);
  if (!_targetSkillInfo) {
    if (const auto settings = Qv::GEnv::Get()) SafeSetImage(_skillIcon, settings->_ui_BlankSprite);
    SafeSetImageFill(_skillCoolTimeDest, 0);
    SafeSetImageFill(_skillCoolTime_Minimal, 1);
    return;
  }
  // A skill without icon data clears the image, so no earlier skill's icon stays behind.
  const Ptr<IconTableData>& icon = _targetSkillInfo->tableData->iconData;
  SafeSetImage(_skillIcon, icon ? icon->LoadedSprite() : nullptr);
  // Uses up the ready sound, so that a tag is silent.
  if (LeastTime() <= 0) _targetSkillInfo->PlayCooltimeSound();
}

void UIElement_SkillButton::OnClickSkillButton() {
  if (_targetSkillInfo && HudUtils::BattleAcceptsCommands()) _onClickedCastButton(_targetSkillInfo);
}

// An empty slot reads as zero, the same as a ready skill. Code that needs a ready skill must test
// for the skill too, as ShowEffects does.
float UIElement_SkillButton::LeastTime() const { return _targetSkillInfo ? _targetSkillInfo->leastTime : 0; }

void UIElement_SkillButton::OnFrame() {
  const Ref<GameActor_PC> actor = GameController::Sets().ControlTarget();
  if (!actor) return ShowNobody();
  SafeActive(_skillIcon, static_cast<bool>(_targetSkillInfo));
  SafeActive(_lockedIcon, !_targetSkillInfo);

  // True only with a skill, so the next line may read its table. With 3 of 12 seconds left the
  // share is 0.25; the clamp holds it at 1 if more time is left than the actor's present cooldown.
  const bool cooling = LeastTime() > 0;
  const float remainingShare =
      cooling ? Math::Clamp01(LeastTime() / actor->GetSkillValue(_targetSkillInfo->tableData)->coolTime) : 0;
  ShowCooltime(remainingShare);
  // FadeWithCooltime uses the canvas group without testing it again.
  if (_canvasGroup) FadeWithCooltime(remainingShare);
  ShowColors(cooling);
  if (_disableWhenCooltime) SafeSetInteractable(_skillButton, !cooling);
  ShowEffects(actor);
}

void UIElement_SkillButton::ShowNobody() {
  SafeActive(std::array{_skillIcon, _lockedIcon}, false);
  if (_isAutoHide) SafeSetCanvasAlpha(_canvasGroup, 0);
  for (const Ref<ParticleSystem> effect : {_chainLinkEffect, _triggerActionEffect, _cooltimeEffect}) {
    if (effect) effect->Stop();
  }
}

void UIElement_SkillButton::ShowCooltime(float remainingShare) {
  // A share of 0.25 fills a quarter, or three quarters when inverted.
  SafeSetImageFill(_skillCoolTimeDest, _cooltimeFillInverse ? 1 - remainingShare : remainingShare);
  SafeSetImageFill(_skillCoolTime_Minimal, 1 - remainingShare);
  // The early return also skips PlayCooltimeSound, so a button with a label neither plays the
  // ready sound nor uses it up.
  if (_skillCoolTimeText) return _cooltimeLabel.Show(_skillCoolTimeText, LeastTime());
  if (_targetSkillInfo && _targetSkillInfo->PlayCooltimeSound())
    GameTable_SFX::PlaySound("SFX_Special_Skill_Cooltime_Complete");
}

void UIElement_SkillButton::FadeWithCooltime(float remainingShare) {
  if (_autoHideWhenOtherSkillActive && _skillButton) {
    // The other button reads zero when it has no skill, and this one then stays hidden and takes
    // no touches.
    const bool show = _autoHideWhenOtherSkillActive->LeastTime() > 0;
    _canvasGroup->SetAlpha(show ? 1 : 0);
    _canvasGroup->SetBlocksTouches(show);
    _skillButton->SetInteractable(show);
  }
  if (!_isAutoHide) return;
  // Either the button is visible for the whole cooldown, or it rises only while the share stands
  // at 1 and fades as soon as the cooldown has moved on.
  const bool rises = _autoHideWhenTimeZero ? remainingShare > 0 : remainingShare >= 1;
  // A frame of 0.05 seconds with the default 0.5 changes the alpha by 0.1.
  const float step = Qv::TimeUtils::GameTime() / _autoHideTime;
  _canvasGroup->SetAlpha(_canvasGroup->Alpha() + (rises ? step : -step));
}

void UIElement_SkillButton::ShowColors(bool cooling) {
  if (blinkWhenAvailable) timeSec += Time::Delta();
  // The value falls steadily and then jumps back, every 0.8 seconds: at 0.4 seconds it is 1 - 0.35
  // * 0.5 = 0.825. Without `blinkWhenAvailable` the clock stays at zero and the value at 1.
  const float blink = 1 - kBlinkDepth * Math::Repeat(timeSec * kBlinksPerSecond, 1);
  SafeSetColor(_skillIcon, cooling ? _skillIcon_Deactive : ChangeAlpha(_skillIcon_Active, blink));
  SafeSetColor(_skillCoolTimeDest,
               cooling ? _skillCoolTimeDest_Deactive : ChangeAlpha(_skillCoolTimeDest_Active, blink));
  // This one keeps a plain colour and does not blink.
  SafeSetColor(_skillCoolTime_Minimal, cooling ? _skillCoolTime_Minimal_Deactive : _skillCoolTime_Minimal_Active);
}

void UIElement_SkillButton::ShowEffects(Ref<GameActor_PC> actor) {
  const bool ready = _targetSkillInfo && LeastTime() <= 0;
  // Testing for emission keeps a running effect from being restarted each frame.
  if (ready && _cooltimeEffect && !_cooltimeEffect->IsEmitting()) _cooltimeEffect->Play();
  if (_chainLinkEffect) HudUtils::ShowEffect(_chainLinkEffect, ready && IsChainOpen(actor));
  if (!_triggerActionEffect) return;
  ExtraBuffManager* const extraBuffs = HudUtils::ExtraBuffs();
  // Without a manager for extra buffs the effect counts as off.
  HudUtils::ShowEffect(_triggerActionEffect,
                       ready && extraBuffs && extraBuffs->CheckExtraBuffEnabled(_targetSkillInfo->tableData->TId()));
}

bool UIElement_SkillButton::IsChainOpen(Ref<GameActor_PC> actor) const {
  const Ptr<GameActorChainSkillInfo>& chain = actor->Skill_Chain();
  // The chain's time must still run, and the skill that the actor has for the chain's target must
  // be the very one on this button.
  return actor->ChainLeastTime() > 0 && chain &&
         actor->GetActiveSkillInfo(chain->chainTableData->chainTarget) == _targetSkillInfo;
}
