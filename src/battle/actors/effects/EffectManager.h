#pragma once

#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/CombatEnums.h"

class EffectElement;
class SkillDirectTableData;
struct EffectTiming;

/// Runs the timed camera and screen effects. A request that would do nothing is dropped. The "speeds" are the seconds
/// that an effect takes to ramp in and out.
class EffectManager : public Qv::SingletonBehaviour<EffectManager> {
  COMPONENT(EffectManager, Qv::SingletonBehaviour<EffectManager>)

  void RegistEffect_CamShake(float fValue, float fDelay, bool bUnscaledTime);
  void RegistEffect_CamShakeRad(float fValue, float fDelay, bool bUnscaledTime);
  void RegistEffect_CamShakeDir(float fValue, float fDelay, Vector3 vDir, bool bUnscaledTime);
  /// Replaces the blur that is there, unless what is left of that one is at least as strong.
  void RegistEffect_RadialBlur(float fValue, float fWeight, float fDelay, float fFadeIn, float fFadeOut,
                               bool bUnscaledTime);
  void RegistEffect_TimeScale(float fValue, float fDelay, float fDuration);
  void RegistEffect_CamZoom(float fValue, float fDelay, float fDuration, float fZoomInSpd, float fZoomOutSpd,
                            bool bUnscaledTime, bool bUseCurve);
  void RegistEffect_CamDown(float fValue, float fDelay, float fDuration, float fInSpd, float fOutSpd,
                            bool bUnscaledTime);
  void RegistEffect_CamRot(float fValue, float fDelay, float fDuration, float fInSpd, float fOutSpd,
                           bool bUnscaledTime);
  void RegistEffect_CamHeight(float fValue, float fDelay, float fDuration, float fInSpd, float fOutSpd,
                              bool bUnscaledTime);
  void RegistEffect_BlackOut(float fValue, float fDelay, float fDuration, bool bUnscaledTime);

  // The same, with the numbers of a skill's presentation.
  void RegistEffect_CamShake(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamShakeRad(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamShakeDir(const SkillDirectTableData& pDD, Vector3 vDir, bool bUnscaledTime);
  void RegistEffect_RadialBlur(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_TimeScale(const SkillDirectTableData& pDD);
  void RegistEffect_CamZoom(const SkillDirectTableData& pDD, bool bInData, bool bUnscaledTime);
  void RegistEffect_CamDown(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamRot(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_CamHeight(const SkillDirectTableData& pDD, bool bUnscaledTime);
  void RegistEffect_BlackOut(const SkillDirectTableData& pDD, bool bUnscaledTime);

  void RemoveEffect(eCameraEffectType::e eType, bool bActivatedElementOnly, const EffectElement* pExceptElement);
  /// Drops those that are still waiting for their delay.
  void RemoveNotActivatedEffects();
  /// Drops all of them, and gives time and the camera back.
  void ResetAllEffects();

  void OnWake() override;
  void OnFrame() override;

 private:
  template <class Shake, class... More>
  void RegistShake(float value, float delay, bool unscaled, More... more);
  template <class Ramp, class... More>
  void RegistRamp(float value, EffectTiming timing, More... more);

  std::vector<Ptr<EffectElement>> _registedEffect;
  /// The frame's copy of the list, which an element may shorten while it is walked. Kept for its capacity.
  std::vector<Ptr<EffectElement>> _walked;
};
