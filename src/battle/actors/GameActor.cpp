#include "battle/actors/GameActor.h"

#include "base/NotYetBuilt.h"
#include "battle/actors/effects/ActorSoundEffectTable.h"

DEFINE_COMPONENT(GameActor)

const Ptr<ActorSoundEffectTable>& GameActor::SoundEffectTable() {
  if (!_soundEffectTable) _soundEffectTable = New<ActorSoundEffectTable>();
  return _soundEffectTable;
}

Ptr<AnimatorController> GameActor::CameraAnimationController() const {
  NOT_YET_BUILT();
  return {};
}

void GameActor::PlaySoundSkillForNetworkPlayer(const Ptr<SFXPresentData>& pCueA, const Ptr<SFXPresentData>& pCueB,
                                               const Ptr<SkillTableData>& pSkill, eSkillAbilEnableType::e eEventType,
                                               int nIndex, bool bRealTime) {
  NOT_YET_BUILT();
}
