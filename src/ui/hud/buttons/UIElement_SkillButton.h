#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/hud/HudUtils.h"

class GameActorSkillInfo;
class GameActor_PC;

/// One skill of the steered character, with its cooldown. It casts as the finger lands, not when it lifts.
class UIElement_SkillButton : public Component {
  COMPONENT(UIElement_SkillButton, Component)

  void Init(Ptr<GameActorSkillInfo> pSkill, Callback<Ptr<GameActorSkillInfo>> pOnClick);
  void OnClickSkillButton();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  float LeastTime() const;
  void ShowNobody();
  void ShowCooltime(float remainingShare);
  void FadeWithCooltime(float remainingShare);
  void ShowColors(bool cooling);
  void ShowEffects(Ref<GameActor_PC> actor);
  bool IsChainOpen(Ref<GameActor_PC> actor) const;

  Ref<Button> _skillButton;
  Ref<Image> _skillIcon, _lockedIcon;
  Color _skillIcon_Active = Color::White(), _skillIcon_Deactive{0.5f, 0.5f, 0.5f};
  /// Fills with the remaining part of the cooldown, or with the elapsed part when inverted.
  Ref<Image> _skillCoolTimeDest;
  Color _skillCoolTimeDest_Active = Color::White(), _skillCoolTimeDest_Deactive = Color::White();
  bool _cooltimeFillInverse = false;
  /// Without one, a sound tells when the skill is ready.
  Ref<Text> _skillCoolTimeText;
  /// Always fills with the elapsed part.
  Ref<Image> _skillCoolTime_Minimal;
  Color _skillCoolTime_Minimal_Active = Color::White(), _skillCoolTime_Minimal_Deactive{0.5f, 0.5f, 0.5f};
  bool _isAutoHide = false;
  float _autoHideTime = 0.5f;
  bool _autoHideWhenTimeZero = true;
  bool _disableWhenCooltime = false;
  /// This button shows only while that one's skill cools down.
  Ref<UIElement_SkillButton> _autoHideWhenOtherSkillActive;
  Ref<CanvasGroup> _canvasGroup;
  Ref<ParticleSystem> _chainLinkEffect, _triggerActionEffect, _cooltimeEffect;
  bool blinkWhenAvailable = false;

  Callback<Ptr<GameActorSkillInfo>> _onClickedCastButton;
  Ptr<GameActorSkillInfo> _targetSkillInfo;
  float timeSec = 0;
  HudUtils::CooltimeLabel _cooltimeLabel;
};
