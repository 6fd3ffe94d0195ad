/*
 * Shows and sounds a skill's effects on an actor. A skill event goes from the skill to those of
 * its effect slots that match the event and index, and from each slot to the particle, decal and
 * sound it names. The innermost call creates the model, places it at a dummy or at the actor
 * itself, sets its clock and, if it is to follow, hands it to the actor with a lifetime.
 */
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/effects/ActorSoundEffectTable.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

// Any value of zero or less would do: for a follower it is replaced by the total simulation time
// of its particle system.
constexpr float kUntilItEnds = -1;

void PlayOnCaster(const Ptr<SFXTableData>& sound, Ref<GameActor> caster) {
  caster->SoundEffectTable()->Add(GameTable_SFX::PlaySound(sound, caster->Position()));
}

}  // namespace

Ptr<GameActorAttachedObject> EventManager::CreateParticleOnActor(Ref<GameActor> pTarget,
                                                                 const Ptr<ParticleTableData>& pData,
                                                                 std::string_view szPivot, Vector3 vOffset,
                                                                 Vector3 vEular, bool bFollowTarget, bool bSyncRot,
                                                                 bool bEnableRot, bool bUpdateOnFrame, bool bRealtime,
                                                                 float fLifeTime) {
  if (!pData || !pTarget || GameSystem_ScreenProtector::Hides(ProtectType::effect)) return nullptr;
  // One that follows ends with its attachment, so it does not come from the pool.
  const Ref<SceneObject> effect = pData->CreateModel(!bFollowTarget, pTarget);
  if (!effect) return nullptr;

  // An unknown dummy name is no failure: the effect then sits on the actor's own object.
  const Ref<SceneObject> dummy = szPivot.empty() ? nullptr : pTarget->FindDummyObject(szPivot);
  const Ref<SceneObject> anchor = dummy ? dummy : pTarget->Object();
  // Only an effect that stays behind is shifted here, since a follower's offset goes to
  // AddAttachedObject. The offset turns with the actor: if that has turned half round, (0, 0, 1)
  // becomes (0, 0, -1).
  const Vector3 shift = bFollowTarget ? Vector3::Zero() : pTarget->Object()->Rotation() * vOffset;
  effect->SetPosition(anchor->Position() + shift);
  if (bSyncRot || bEnableRot)
    effect->SetRotation(Quaternion::LookRotation(anchor->Forward()) * Quaternion::Euler(vEular));

  const Ref<ParticleSystem> particles = effect->GetComponentInChildren<ParticleSystem>();
  SetSetParticleUnscaleTime(particles, bRealtime);

  // Null therefore does not mean that nothing was created; it also stands for an effect left to
  // itself.
  if (!bFollowTarget) return nullptr;
  if (fLifeTime <= 0 && particles) fLifeTime = Qv::Extension_ParticleSystem::TotalSimulationTime(particles);
  return pTarget->AddAttachedObject(effect, dummy, vOffset, vEular, bSyncRot, fLifeTime, bUpdateOnFrame);
}

void EventManager::CreateParticleOnActor(Ref<GameActor> pCaster, const Ptr<SkillEffectData>& pSkillEffect,
                                         bool bRealTime) {
  if (!pSkillEffect || !pCaster) return;
  const SkillEffectData& slot = *pSkillEffect;
  CreateParticleOnActor(pCaster, slot.particle, slot.particleDummy, slot.offset, slot.eular, slot.particleFollowTarget,
                        slot.particleRotatingSync, /*bEnableRot=*/true, /*bUpdateOnFrame=*/true, bRealTime,
                        kUntilItEnds);
  // The decal takes the slot's offset but stays where it was put and is not rotated. A slot
  // without a particle or decal passes null data, which the callee turns away.
  CreateParticleOnActor(pCaster, slot.decal, slot.particleDummy, slot.offset, {}, /*bFollowTarget=*/false,
                        /*bSyncRot=*/false, /*bEnableRot=*/false, /*bUpdateOnFrame=*/true, bRealTime, kUntilItEnds);
  PlayOnCaster(slot.sfxData, pCaster);
}

void EventManager::CreateParticleOnActor(Ref<GameActor> pCaster, const Ptr<SkillTableData>& pSkillEffect,
                                         eSkillAbilEnableType::e eEventType, int nIndex, bool bRealTime) {
  if (!pSkillEffect || !pCaster) return;
  for (const Ptr<SkillEffectData>& slot : pSkillEffect->Effects()) {
    if (slot && slot->CheckCreateEffect(eEventType, nIndex)) CreateParticleOnActor(pCaster, slot, bRealTime);
  }
}

void EventManager::OnGame_Skill_CreateActiveEffect(const Ptr<SkillTableData>& pSkill, Ref<GameActor> pCaster,
                                                   eSkillAbilEnableType::e eEventType, int nIndex) {
  if (!pSkill || !pCaster) return;
  CreateParticleOnActor(pCaster, pSkill, eEventType, nIndex, pCaster->AnimatesInRealTime());
  if (eEventType == eSkillAbilEnableType::SkillEvent && pSkill->isChanneling)
    pSkill->ActivateSkillDirect(pCaster, false, nIndex);
  // The cast sound belongs to the skill and not to a slot, so it plays even if no slot matched.
  if (eEventType == eSkillAbilEnableType::WhenReady) PlayOnCaster(pSkill->sfxCast, pCaster);
}

void EventManager::SetSetParticleUnscaleTime(Ref<ParticleSystem> pParticle, bool bUnscaled) {
  if (!pParticle) return;
  // Written for true and false alike, so an effect used before does not keep its last clock.
  pParticle->Object()->ForEachComponentInChildren<ParticleSystem>(
      false, [bUnscaled](ParticleSystem& part) { part.unscaledTime = bUnscaled; });
}
