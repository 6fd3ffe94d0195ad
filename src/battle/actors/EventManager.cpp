#include "battle/actors/EventManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(EventManager)

void EventManager::OnWake() { NOT_YET_BUILT(); }

void EventManager::CreateParticleOnActor(Ref<GameActor> pCaster, const Ptr<SkillTableData>& pSkillEffect,
                                         eSkillAbilEnableType::e eEventType, int nIndex, bool bRealTime) {
  NOT_YET_BUILT();
}
