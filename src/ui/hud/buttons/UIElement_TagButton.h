#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"
#include "ui/hud/AbilityIconFeed.h"

class GameActor;
class GameActor_PC;
class ParticleSystem;
class UIElement_Buff;
namespace Qv {
class TweenBase;
}

/// A character's panel: portrait, hit points, shield, ultimate and buffs. With a callback it is the button that tags
/// the character in. Every part is optional, so one class serves the squad, other players and opponents.
class UIElement_TagButton : public Component {
  COMPONENT(UIElement_TagButton, Component)

  /// Without an actor the panel hides.
  void Init(Ref<GameActor> pActor, Callback<Ref<GameActor_PC>> pOnClick = nullptr, std::string_view szNickName = {});
  void Refresh();
  void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;
  void OnFixedStep() override;

 private:
  Ptr<Sprite> Portrait() const;
  void RefreshHitPoints();
  void RefreshStamina();
  void RefreshBuffIcons();
  void RefreshCooltime();

  Ref<Button> _button;
  Ref<Qv::TweenBase> _damagedTween;
  /// The illustration in place of the face.
  bool _iconUseTagImage = true;
  Ref<Image> _icon, _coolTime;
  Ref<Text> _coolTimeTxt;
  Ref<Slider> _slider_HP, _slider_Stamina;
  Ref<Image> _slider_HPImage, _slider_StaminaImage, _slider_ShieldImage;
  bool _slider_StaminaFillInverse = false;
  Ref<SceneObject> _slider_Stamina_FullEffect, _deadMark;
  Ref<Image> _controlActorMark, _charElementDest;
  Ref<RectTransform> _buffContentRoot;
  Ref<UIElement_Buff> _buffInstance;
  Ref<Text> _charNameDest, _charLevelDest, _curHPDest, m_playerNickName;
  bool _isEnpc = false;
  Ref<ParticleSystem> _triggerActionEffect;

  Ref<GameActor> _curActor;
  Callback<Ref<GameActor_PC>> _onClick;
  Qv::LocalObjectPool<UIElement_Buff> _buffObjectPool;
  AbilityIconFeed _buffIcons;
  // What is on show, so that it is written only when it changes.
  std::optional<float> _prevHPRatio;
  std::pair<int, int> lastHp{-1, -1};
  int _prevCooltimeX10 = -1;
};
