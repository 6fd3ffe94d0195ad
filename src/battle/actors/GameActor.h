#pragma once

#include "framework/core/entity/QvEntity.h"
#include "game/definitions/enums/CombatEnums.h"

class AnimatorController;
struct SFXPresentData;
class ActorData;
class ActorSoundEffectTable;

/// A fighting unit.
class GameActor : public Qv::QvEntity {
  COMPONENT(GameActor, Qv::QvEntity)

 public:
  Ptr<AnimatorController> CameraAnimationController() const;
  void PlaySoundSkillForNetworkPlayer(const Ptr<SFXPresentData>& pCueA, const Ptr<SFXPresentData>& pCueB,
                                      const Ptr<SkillTableData>& pSkill, eSkillAbilEnableType::e eEventType, int nIndex,
                                      bool bRealTime);
  const Ptr<ActorData>& ActorDatas() const { return _actorData; }
  /// What the current skill has started; an inactive table is made on first use.
  const Ptr<ActorSoundEffectTable>& SoundEffectTable();

 private:
  Ptr<ActorData> _actorData;
  Ptr<ActorSoundEffectTable> _soundEffectTable;
};
