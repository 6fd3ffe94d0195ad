/*
 * Small components that change scenery at run time: a random sprite alpha each frame, a decal that
 * fades over a set time, and objects switched by graphics quality.
 */
#include "battle/world/scenery/SceneryEffects.h"

#include "base/Random.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/ObjectUtils.h"

DEFINE_COMPONENT(SpriteAlphaRandom)
DEFINE_COMPONENT(DecalAnimator)
DEFINE_COMPONENT(ChangesViaQuality)

void SpriteAlphaRandom::OnStart() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  if (!spriteRenderer) Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "SpriteRenderer not found.");
}

void SpriteAlphaRandom::OnFrame() {
  if (spriteRenderer) spriteRenderer->color.a = Random::Range(alphaMin, alphaMax);
}

void DecalAnimator::OnWake() {
  _decal = GetComponent<DecalProjector>();
  if (!_decal) Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "DecalProjector component is needed.");
}

// Enabling again starts the fade over from time 0 rather than resuming it.
void DecalAnimator::OnEnable() {
  _animCoroutine.Stop();
  if (_decal) _animCoroutine = StartRoutine(FadeAway());
}

Routine DecalAnimator::FadeAway() {
  for (float time = 0; time <= fadeLength; time += Time::Delta()) {
    // InverseLerp falls from 1 at time 0 to 0 at fadeLength, so the default curve yields 0 and
    // then 1, and the decal's fade goes from 1 to 0.
    _decal->fade = 1 - fade.Evaluate(Math::InverseLerp(fadeLength, 0, time));
    co_await NextFrame();
  }
  Qv::Utils::SafeDestroy(this);
}

void ChangesViaQuality::OnStart() {
  m_prevQualityType = InGameGraphicOptionManager::Quality();
  if (m_prevQualityType == eQualityType::Low) Qv::Utils::SafeActive(m_changesObjectList, false);
}

void ChangesViaQuality::OnFrame() {
  const eQualityType::e quality = InGameGraphicOptionManager::Quality();
  // Stores the new quality and compares the old one with it, so the objects are touched only on
  // the frame of a change.
  if (std::exchange(m_prevQualityType, quality) != quality)
    Qv::Utils::SafeActive(m_changesObjectList, quality != eQualityType::Low);
}
