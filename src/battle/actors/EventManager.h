#pragma once

#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/CombatEnums.h"

class GameActor;

/// The combat event bus.
class EventManager : public Qv::SingletonBehaviour<EventManager> {
  COMPONENT(EventManager, Qv::SingletonBehaviour<EventManager>)

 public:
  static void CreateParticleOnActor(Ref<GameActor> pCaster, const Ptr<SkillTableData>& pSkillEffect,
                                    eSkillAbilEnableType::e eEventType, int nIndex, bool bRealTime);
  void OnWake() override;
};
