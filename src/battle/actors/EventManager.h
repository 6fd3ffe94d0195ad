#pragma once

#include <limits>

#include "base/OrderedMap.h"
#include "battle/actors/EventContainers.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/CombatEnums.h"

class BuffTableData;
class GameActor_PC;
class LimitAbilityProcessor;
class ParticleSystem;
class ParticleTableData;
class SkillEffectData;
struct GameActorAttachedObject;

/// A moment on the server's clock, announced once.
class TimeEventData {
 public:
  bool InvokedTimeEvent() const { return _invokedTimeEvent; }
  void SetInvokedTimeEvent(bool bInvoked) { _invokedTimeEvent = bInvoked; }
  int64_t TimeMills() const { return _timeMills; }
  void SetTimeMills(int64_t nTimeMills);
  /// Seconds to go; negative once it has passed.
  float GetLeastTime() const;

 private:
  bool _invokedTimeEvent = false;
  int64_t _timeMills = std::numeric_limits<int64_t>::max();
};

/// The combat event bus, through which actors, rules, level scripts and the HUD hear of each other. It also starts
/// every cast, and reacts to hits and deaths with combat text, life steal and gold.
class EventManager : public Qv::SingletonBehaviour<EventManager> {
  COMPONENT(EventManager, Qv::SingletonBehaviour<EventManager>)

  static inline EventContainer_Rule RuleTrigger;
  static inline EventContainer_Combat CombatTrigger;
  static inline EventContainer_Global GlobalTrigger;
  static inline EventContainer_GameLevel GameLevelTrigger;
  static inline EventContainer_Tutorial TutorialTrigger;
  /// Null until the instance has woken.
  static inline Ptr<::LimitAbilityProcessor> LimitAbilityProcessor;

  // Casts

  static bool OnGame_CastSkill(const Ptr<SkillTableData>& pSkill, Ref<GameActor> pCaster, bool bIsActiveSkill,
                               const Ptr<ENPCSkillCastRegistry>& castReg, ActiveSkillType& activeSkillType);
  /// One phase of a cast.
  static void OnGame_CastSkill_Trigger(const Ptr<SkillTableData>& pSkill, Ref<GameActor> pCaster, int nChanneingIndex,
                                       const Ptr<ENPCSkillCastRegistry>& castReg, eSkillAbilEnableType::e eCalledType);
  /// Does nothing without a buff or a caster.
  static void OnBuffEffect(const Ptr<BuffTableData>& pEffect, int nMaxHitCount, Ref<GameActor> pCaster,
                           Ref<SceneObject> pPivot, eSkillAbilEnableType::e eCalledType);
  /// Whether the last counter skill was cast inside its window.
  bool IsSuccessCounter() const { return m_isSuccessCounter; }

  // Effects on actors

  /// Answers the record of an effect that follows its target, otherwise null.
  static Ptr<GameActorAttachedObject> CreateParticleOnActor(Ref<GameActor> pTarget, const Ptr<ParticleTableData>& pData,
                                                            std::string_view szPivot, Vector3 vOffset, Vector3 vEular,
                                                            bool bFollowTarget, bool bSyncRot, bool bEnableRot,
                                                            bool bUpdateOnFrame, bool bRealtime, float fLifeTime);
  static void CreateParticleOnActor(Ref<GameActor> pCaster, const Ptr<SkillEffectData>& pSkillEffect, bool bRealTime);
  /// Those effects of a skill that belong to this event.
  static void CreateParticleOnActor(Ref<GameActor> pCaster, const Ptr<SkillTableData>& pSkillEffect,
                                    eSkillAbilEnableType::e eEventType, int nIndex, bool bRealTime);
  static void OnGame_Skill_CreateActiveEffect(const Ptr<SkillTableData>& pSkill, Ref<GameActor> pCaster,
                                              eSkillAbilEnableType::e eEventType, int nIndex);
  static void SetSetParticleUnscaleTime(Ref<ParticleSystem> pParticle, bool bUnscaled);

  // Time events

  /// False when the key was there already; its time is then moved.
  bool RegistTimeEvent(const std::string& szKey, int64_t nEndTimeMills);
  bool RemoveTimeEvent(const std::string& szKey);
  Event<std::string, Ptr<TimeEventData>> onExpireTimeEvent;

  void OnWake() override;
  void OnFrame() override;

 private:
  bool TryCounter(Ref<GameActor_PC> caster);

  void OnRule_SceneChange();
  void OnActorDamaged(Ref<GameActor> pTarget, Ref<GameActor> pAttacker, float fAmount, bool bCritical);
  void OnActorMissed(Ref<GameActor> pTarget, Ref<GameActor> pAttacker);
  void OnActorSkillEvented(Ref<GameActor> pTarget, Ref<GameActor> pCaster, Ptr<SkillTableData> pSkill);
  void OnActorDead(Ref<GameActor> pKilled, Ref<GameActor> pAttacker);
  void DropLoot(Ref<GameActor_ENPC> killed, Ref<GameActor> attacker);

  OrderedMap<std::string, Ptr<TimeEventData>> _registedTimeEvents;
  bool m_isSuccessCounter = false;
};
