#include "battle/actors/effects/EffectManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(EffectManager)

void EffectManager::OnWake() { NOT_YET_BUILT(); }

void EffectManager::RemoveNotActivatedEffects() { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_CamShake(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_CamShakeRad(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_RadialBlur(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_CamDown(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_CamRot(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_CamHeight(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_BlackOut(const SkillDirectTableData& pDD, bool bUnscaledTime) { NOT_YET_BUILT(); }

void EffectManager::RegistEffect_CamShakeDir(const SkillDirectTableData& pDD, Vector3 vDir, bool bUnscaledTime) {
  NOT_YET_BUILT();
}

void EffectManager::RegistEffect_CamZoom(const SkillDirectTableData& pDD, bool bInData, bool bUnscaledTime) {
  NOT_YET_BUILT();
}

void EffectManager::RegistEffect_TimeScale(const SkillDirectTableData& pDD) { NOT_YET_BUILT(); }
