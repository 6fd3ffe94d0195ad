/*
 * Keeps the list of registered camera and time effects and drives it every frame. The RegistEffect
 * calls filter out requests that would have no effect and append the rest; OnFrame counts down
 * delays, updates what is active and erases what has ended. The elements write their results to
 * static values, the controller's sets and the time scale, so this code also has to put those back
 * when the list is dropped on a scene change. The overloads that take a table row only unpack its
 * columns.
 */
#include "battle/actors/effects/EffectManager.h"

#include <algorithm>

#include "battle/actors/effects/EffectElement.h"
#include "battle/world/control/GameController.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "startup/OptionManager.h"

DEFINE_COMPONENT(EffectManager)

void EffectManager::OnWake() { Qv::QvFramework::onSceneChange.Add(this, &EffectManager::ResetAllEffects); }

void EffectManager::OnFrame() {
  // Each zoom can only strengthen this value, so it has to start from zero every frame. Without
  // this a zoom could never ramp out.
  EffectElement_CamZoom::zoomValue = 0;
  // Newest first, so that it takes over before an older one of its kind has written anything.
  _walked.assign(_registedEffect.rbegin(), _registedEffect.rend());
  // Walks a copy, because a ramp that starts calls RemoveEffect, which erases from the registered
  // list in the middle of the walk.
  for (const Ptr<EffectElement>& element : _walked) {
    // An element removed earlier in this walk is still in the copy. Updating it would write its
    // old value over that of the ramp that replaced it.
    const bool wasTakenOver = std::ranges::count(_registedEffect, element) == 0;
    if (wasTakenOver || element->WaitForDelay()) continue;
    if (element->UpdateEffect()) std::erase(_registedEffect, element);
  }
  // Published after the walk, when all active zooms have had their say. With none active it is
  // zero.
  GameController::Sets().ExtraCameraZoom = EffectElement_CamZoom::zoomValue;
}

void EffectManager::RemoveEffect(eCameraEffectType::e eType, bool bActivatedElementOnly,
                                 const EffectElement* pExceptElement) {
  // An element whose delay has run out counts as active, and so does one registered without a
  // delay that has not had its first frame yet. The exception lets a starting ramp clear its own
  // type without removing itself.
  std::erase_if(_registedEffect, [&](const Ptr<EffectElement>& element) {
    if (element->GetEffectType() != eType || element.Get() == pExceptElement) return false;
    return !bActivatedElementOnly || element->LeastDelayTime() <= 0;
  });
}

void EffectManager::RemoveNotActivatedEffects() {
  // Effects that have already started run on to their normal end.
  std::erase_if(_registedEffect, [](const Ptr<EffectElement>& element) { return element->LeastDelayTime() > 0; });
}

void EffectManager::ResetAllEffects() {
  // Clearing the list skips each element's last update and OnRelease, so everything they may have
  // left behind is reset by hand below. A new effect that writes to a shared value needs its reset
  // here too.
  _registedEffect.clear();
  Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_SKILLEFFECT);
  EffectElement_CamDown::camDownValue = 0;
  EffectElement_CamRotation::camRotationValue = 0;
  EffectElement_CamHeight::camHeightValue = 0;
  EffectElement_CamZoom::zoomValue = 0;
  EffectElement_BlackOut::blackOutEnabled = false;
  GameControllerSets& sets = GameController::Sets();
  sets.ExtraCameraZoom = sets.ExtraRadialBlurSize = sets.ExtraRadialBlurWeight = 0;
}

template <class Shake, class... More>
void EffectManager::RegistShake(float value, float delay, bool unscaled, More... more) {
  // The player's option scales the strength at registration, so a change during the delay does not
  // reach a shake that is already waiting. A result of zero or less is not registered.
  const float strength = OptionManager::State()->UseCameraShake() * value;
  // The duration of zero makes the shake fire in a single update, as soon as its delay is over.
  if (strength > 0) _registedEffect.push_back(New<Shake>(strength, EffectTiming{delay, 0, unscaled}, more...));
}

template <class Ramp, class... More>
void EffectManager::RegistRamp(float value, EffectTiming timing, More... more) {
  // A zero value is dropped here, before it could start and take over from a ramp that is running.
  // Negative values are allowed and move the camera the other way.
  if (value != 0 && timing.duration > 0) _registedEffect.push_back(New<Ramp>(value, timing, more...));
}

void EffectManager::RegistEffect_CamShake(float fValue, float fDelay, bool bUnscaledTime) {
  RegistShake<EffectElement_CamShake>(fValue, fDelay, bUnscaledTime);
}

void EffectManager::RegistEffect_CamShakeRad(float fValue, float fDelay, bool bUnscaledTime) {
  RegistShake<EffectElement_CamShake_Radial>(fValue, fDelay, bUnscaledTime);
}

void EffectManager::RegistEffect_CamShakeDir(float fValue, float fDelay, Vector3 vDir, bool bUnscaledTime) {
  // The direction goes to the element's constructor as the extra argument, behind strength and
  // timing.
  RegistShake<EffectElement_CamShake_Directional>(fValue, fDelay, bUnscaledTime, vDir);
}

void EffectManager::RegistEffect_RadialBlur(float fValue, float fWeight, float fDelay, float fFadeIn, float fFadeOut,
                                            bool bUnscaledTime) {
  if (fValue <= 0) return;
  for (const Ptr<EffectElement>& element : _registedEffect) {
    const auto blur = element.As<EffectElement_RadialBlur>();
    // A blur is weighed by the share of its life that is left. One of size 0.8 halfway through
    // counts as 0.4, so a new 0.5 replaces it and a new 0.3 is dropped. A blur that is still
    // waiting counts in full.
    if (blur && fValue <= blur->BlurSize() * blur->LifeTimeRatio()) return;
  }
  // Waiting blurs are removed as well, so the list never holds more than one.
  RemoveEffect(eCameraEffectType::RadialBlur, false, nullptr);
  // The duration has to be the sum of both fades, because the element works out its fade-in from
  // the time left beyond the fade-out.
  const EffectTiming timing{fDelay, fFadeIn + fFadeOut, bUnscaledTime};
  _registedEffect.push_back(New<EffectElement_RadialBlur>(fValue, timing, fWeight, fFadeIn, fFadeOut));
}

void EffectManager::RegistEffect_TimeScale(float fValue, float fDelay, float fDuration) {
  // Runs on real time, so that the slowdown does not stretch its own delay and duration. The value
  // is not checked, so a scale of 0 is accepted.
  if (fDuration > 0)
    _registedEffect.push_back(New<EffectElement_TimeScale>(fValue, EffectTiming{fDelay, fDuration, true}));
}

void EffectManager::RegistEffect_CamZoom(float fValue, float fDelay, float fDuration, float fZoomInSpd,
                                         float fZoomOutSpd, bool bUnscaledTime, bool bUseCurve) {
  // The two "Spd" arguments end up as the ramp's in and out times: they are seconds, and a larger
  // number means a slower zoom. The same holds for the other ramps below.
  RegistRamp<EffectElement_CamZoom>(fValue, {fDelay, fDuration, bUnscaledTime}, fZoomInSpd, fZoomOutSpd, bUseCurve);
}

void EffectManager::RegistEffect_CamDown(float fValue, float fDelay, float fDuration, float fInSpd, float fOutSpd,
                                         bool bUnscaledTime) {
  // Among ramps of this type the one that starts last wins; their values are not added up.
  RegistRamp<EffectElement_CamDown>(fValue, {fDelay, fDuration, bUnscaledTime}, fInSpd, fOutSpd);
}

void EffectManager::RegistEffect_CamRot(float fValue, float fDelay, float fDuration, float fInSpd, float fOutSpd,
                                        bool bUnscaledTime) {
  RegistRamp<EffectElement_CamRotation>(fValue, {fDelay, fDuration, bUnscaledTime}, fInSpd, fOutSpd);
}

void EffectManager::RegistEffect_CamHeight(float fValue, float fDelay, float fDuration, float fInSpd, float fOutSpd,
                                           bool bUnscaledTime) {
  RegistRamp<EffectElement_CamHeight>(fValue, {fDelay, fDuration, bUnscaledTime}, fInSpd, fOutSpd);
}

void EffectManager::RegistEffect_BlackOut(float fValue, float fDelay, float fDuration, bool bUnscaledTime) {
  // Only the duration decides whether this is registered. The element keeps fValue but goes by the
  // time left alone, so the level is either hidden or not, with no degrees between.
  if (fDuration > 0)
    _registedEffect.push_back(New<EffectElement_BlackOut>(fValue, EffectTiming{fDelay, fDuration, bUnscaledTime}));
}

void EffectManager::RegistEffect_CamShake(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  // A row with a camShake of zero registers nothing, since the strength check drops it.
  RegistEffect_CamShake(pDD.camShake, pDD.camShakeDelay, bUnscaledTime);
}

void EffectManager::RegistEffect_CamShakeRad(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  RegistEffect_CamShakeRad(pDD.camShakeRad, pDD.camShakeRadDelay, bUnscaledTime);
}

void EffectManager::RegistEffect_CamShakeDir(const SkillDirectTableData& pDD, Vector3 vDir, bool bUnscaledTime) {
  // The row gives only strength and delay; the direction depends on the hit or cast and comes from
  // the caller.
  RegistEffect_CamShakeDir(pDD.camShakeDir, pDD.camShakeDirDelay, vDir, bUnscaledTime);
}

void EffectManager::RegistEffect_RadialBlur(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  // There is no duration column to pass: the two fades make up the whole length.
  RegistEffect_RadialBlur(pDD.radialBlurSize, pDD.radialBlurWeight, pDD.radialBlurDelay, pDD.radialBlurFadeIn,
                          pDD.radialBlurFadeOut, bUnscaledTime);
}

void EffectManager::RegistEffect_TimeScale(const SkillDirectTableData& pDD) {
  RegistEffect_TimeScale(pDD.timeScale, pDD.timeScaleDelay, pDD.timeScaleDuration);
}

void EffectManager::RegistEffect_CamZoom(const SkillDirectTableData& pDD, bool bInData, bool bUnscaledTime) {
  // A row holds two separate zooms, and the flag picks one. Both become the same effect type, so
  // if both are registered, the one that starts later takes over from the other. Neither uses the
  // curve.
  if (bInData) {
    RegistEffect_CamZoom(pDD.camZoom, pDD.camZoomDelay, pDD.camZoomDuration, pDD.camZoomInSpeed, pDD.camZoomOutSpeed,
                         bUnscaledTime, false);
  } else {
    RegistEffect_CamZoom(pDD.camZoomOut, pDD.camZoomOutDelay, pDD.camZoomOutDuration, pDD.camZoomOutInSpeed,
                         pDD.camZoomOutOutSpeed, bUnscaledTime, false);
  }
}

void EffectManager::RegistEffect_CamDown(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  // The in and out "speed" columns are passed on as seconds, as in the other ramp overloads.
  RegistEffect_CamDown(pDD.camDown, pDD.camDownDelay, pDD.camDownDuration, pDD.camDownInSpeed, pDD.camDownOutSpeed,
                       bUnscaledTime);
}

void EffectManager::RegistEffect_CamRot(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  RegistEffect_CamRot(pDD.camRot, pDD.camRotDelay, pDD.camRotDuration, pDD.camRotInSpeed, pDD.camRotOutSpeed,
                      bUnscaledTime);
}

void EffectManager::RegistEffect_CamHeight(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  RegistEffect_CamHeight(pDD.camHeight, pDD.camHeightDelay, pDD.camHeightDuration, pDD.camHeightInSpeed,
                         pDD.camHeightOutSpeed, bUnscaledTime);
}

void EffectManager::RegistEffect_BlackOut(const SkillDirectTableData& pDD, bool bUnscaledTime) {
  RegistEffect_BlackOut(pDD.blackOut, pDD.blackOutDelay, pDD.blackOutDuration, bUnscaledTime);
}
