#pragma once

#include "battle/actors/GameActor.h"

/// An ally, such as someone to escort.
class GameActor_NPC : public GameActor {
  COMPONENT(GameActor_NPC, GameActor)

  eActorType::e GetCreatedActorType() const override { return eActorType::NPC; }
  /// It can only be hurt while the battle is on.
  void OnDamageEvent(float fDamage, bool bIsCritical, bool bIsPureDamage, Ref<GameActor> pAttacker) override;

 protected:
  void OnSetActorData() override;
};
