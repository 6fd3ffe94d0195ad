#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

class SkillDirectTableData;

/// Runs the timed camera and screen effects.
class EffectManager : public Qv::SingletonBehaviour<EffectManager> {
  COMPONENT(EffectManager, Qv::SingletonBehaviour<EffectManager>)

 public:
  void RemoveNotActivatedEffects();
  void RegistEffect_CamShake(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamShakeRad(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_RadialBlur(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamDown(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamRot(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamHeight(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_BlackOut(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamShakeDir(const SkillDirectTableData& pDD, Vector3 vDir, bool bUnscaledTime);
  void RegistEffect_CamZoom(const SkillDirectTableData& pDD, bool bInData, bool bUnscaledTime);
  void RegistEffect_TimeScale(const SkillDirectTableData& pDD);
  void OnWake() override;
};
