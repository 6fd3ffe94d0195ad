#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
namespace Qv {
class SpriteAnimator;
class TweenBase;
}  // namespace Qv

/// Base of the banners that answer one combat event with a tween. Their handlers vanish with them. They share one place
/// above the fight, where the newest takes over from the one showing, so that they never stack.
class CombatBanner : public Component {
  COMPONENT(CombatBanner, Component)

  void Describe(Fields& f) override;

 protected:
  /// Plays the tween in the shared place, ending the run of any other banner there.
  void PlayInTurn();
  /// Called on the banner whose run another has cut short.
  virtual void OnReplaced() {}

  Ref<Qv::TweenBase> _tweenAnimation;

 private:
  static inline Ref<CombatBanner> showing;
};

/// Base of the counter-attack banners, whose images are on only while the tween runs.
class CounterBanner : public CombatBanner {
  COMPONENT(CounterBanner, CombatBanner)

 protected:
  void ShowAfter(float delay) { StartRoutine(Show(delay)); }

 private:
  Routine Show(float delay);
  void EnableImages(bool enabled);
  void OnEnd() { EnableImages(false); }
  void OnReplaced() override { OnEnd(); }
};

class UIFeature_CounterLv1 : public CounterBanner {
  COMPONENT(UIFeature_CounterLv1, CounterBanner)

  void OnWake() override;
};

class UIFeature_CounterLv2 : public CounterBanner {
  COMPONENT(UIFeature_CounterLv2, CounterBanner)

  void OnWake() override;
};

class UIFeature_CounterLv3 : public CounterBanner {
  COMPONENT(UIFeature_CounterLv3, CounterBanner)

  void OnWake() override;
};

/// Announces a chain skill.
class UIFeature_ChainSkill : public CombatBanner {
  COMPONENT(UIFeature_ChainSkill, CombatBanner)

  void OnWake() override;
};

/// Announces several kills at once.
class UIFeature_MultiKill : public CombatBanner {
  COMPONENT(UIFeature_MultiKill, CombatBanner)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnMultiKill();

  std::vector<Ref<Qv::SpriteAnimator>> _spriteAnims;
};

/// Announces a team skill's hit, at most once in three seconds.
class UIFeature_TriggerAction : public CombatBanner {
  COMPONENT(UIFeature_TriggerAction, CombatBanner)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnTriggerAction();
  Routine PlayParticles();

  /// Milliseconds of the server's clock.
  static inline int64_t lastTime = 0;
  std::vector<Ref<ParticleSystem>> _particles;
};
