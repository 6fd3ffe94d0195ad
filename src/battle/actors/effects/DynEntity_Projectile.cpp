/*
 * Flies one projectile from its start to a destination fixed at launch. Init works out the path
 * and its time, OnFrame places the object by the time left, and a touch or the end of that time
 * leads to Destroy. A non-null _projectileData means "in flight"; Destroy clears it first, and the
 * other steps check it.
 */
#include "battle/actors/effects/DynEntity_Projectile.h"

#include "battle/actors/GameActor.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/GameTable_Projectile.h"

DEFINE_COMPONENT(DynEntity_Projectile)

void DynEntity_Projectile::Init(Ptr<ProjectileTableData> pData, Ref<GameActor> pOwner, Vector3 vStartPos, Vector3 vDir,
                                Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> onDestroy) {
  _projectileData = pData;
  _owner = pOwner;
  // Taken at launch, so that a skill used during the flight does not change what the callback
  // reports.
  lastUsedActiveSkill = pOwner && pOwner->SkillCastInfo() ? pOwner->SkillCastInfo()->LastUsedActiveSkill() : nullptr;
  _direction = vDir;
  _startPoint = vStartPos;
  _onProjDestroy = std::move(onDestroy);

  _destPoint = vStartPos + vDir * (pData->velocity * pData->lifeTime);
  if (const auto wall = Navigation::Raycast(_startPoint, _destPoint)) _destPoint = wall->position;
  // At velocity 10 and a lifetime of 2 the path is 20 long; a wall at 8 shortens the flight to 0.8
  // s. A velocity of zero gives no time at all, and the flight ends in its first frame.
  _totalTime = pData->velocity > 0 ? Vector3::Distance(_startPoint, _destPoint) / pData->velocity : 0;
  _leastTime = std::min(_totalTime, pData->lifeTime);

  // Inactive while it is moved, so that it touches nothing on its way to the start.
  Object()->SetActive(false);
  Object()->SetPosition(_startPoint);
  Object()->SetForward(_direction);
  Object()->SetActive(true);

  if (pData->effectTrail)
    _effectTrail = Qv::Utils::InstantiateFromPool(pData->effectTrail->LoadedParticle(), this, true, true);
  CarryTrail();
}

void DynEntity_Projectile::OnFrame() {
  if (!_projectileData) return;
  _leastTime -= Qv::TimeUtils::GameTime();
  const float progress = _totalTime > 0 ? 1 - Math::Clamp01(_leastTime / _totalTime) : 1;
  Vector3 position = Math::Lerp(_startPoint, _destPoint, progress);
  if (_projectileData->isParabola) {
    position.y = ArcHeight(progress);
    // Turned before it is moved, so that it faces the point it is about to reach on the arc.
    Object()->LookAt(position);
  }
  FlyTo(position);
  // FlyTo may already have ended the flight. The trail is then null and Destroy returns at once,
  // so both calls do nothing.
  CarryTrail();
  if (_leastTime <= 0) Destroy();
}

// In a long frame a shot covers more than a body's width, and would pass through without ever touching it.
void DynEntity_Projectile::FlyTo(Vector3 position) {
  constexpr float kLongestUnsweptStep = 0.6f;
  const Vector3 from = Object()->Position(), step = position - from;
  if (step.Magnitude() > kLongestUnsweptStep) {
    for (const RaycastHit& hit : Physics::RaycastAll({from + Vector3::Up(), step.Normalized()}, step.Magnitude())) {
      // Moved to the hit first, because Destroy takes the place of the burst and the sound from
      // the object's position.
      Object()->SetPosition(from + step.Normalized() * hit.distance);
      OnTriggerEnter(hit.collider);
      if (!_projectileData) return;
    }
  }
  Object()->SetPosition(position);
}

// The row's height is a height in the world, reached halfway.
float DynEntity_Projectile::ArcHeight(float progress) const {
  // The apex is never below either end. With ends at 0 and 2 and an apex of 5, progress 0.25 gives
  // fromApex -0.5 and a weight of 0.25, so the height is 3.75; progress 0.75 gives 4.25.
  const float apex = std::max({_projectileData->parabolaHeight, _startPoint.y, _destPoint.y});
  const float fromApex = 2 * progress - 1;
  return Math::Lerp(apex, fromApex < 0 ? _startPoint.y : _destPoint.y, fromApex * fromApex);
}

// The projectile keeps to the ground, where the actors are found; what is seen flies at chest height.
void DynEntity_Projectile::CarryTrail() {
  if (!_effectTrail) return;
  _effectTrail->Object()->SetPosition(Object()->Position() + Vector3::Up());
  _effectTrail->Object()->SetRotation(Object()->Rotation());
}

void DynEntity_Projectile::OnTriggerEnter(Ref<Collider> other) {
  // Without destroyWhenHit the projectile passes through actors and ends by time alone. Once the
  // owner is gone there is no side to compare with, so touches are ignored.
  if (!_projectileData || !_projectileData->destroyWhenHit || !_owner.IsReadable()) return;
  const Ref<GameActor> actor = other->GetComponent<GameActor>();
  if (actor && actor != _owner && eActorType::IsEnemy(_owner->GetCreatedActorType(), actor->GetCreatedActorType()))
    Destroy();
}

void DynEntity_Projectile::Destroy() {
  // Emptied before anything else runs, so that a second call, even one from inside the callback,
  // finds null and returns.
  const Ptr<ProjectileTableData> data = std::exchange(_projectileData, nullptr);
  if (!data) return;
  ReleaseTrail();

  const Vector3 position = Object()->Position();
  if (const Ref<SceneObject> burst = data->effectDestroy ? data->effectDestroy->CreateModel(true) : nullptr)
    burst->SetPosition(position);
  GameTable_SFX::PlaySound(data->sfxDestroy, position);
  _onProjDestroy.CallOnce(Object(), lastUsedActiveSkill);
  Qv::Utils::SafeDestroy(this);
}

void DynEntity_Projectile::ReleaseTrail() {
  const Ref<ParticleSystem> trail = std::exchange(_effectTrail, nullptr);
  if (!trail) return;
  // A looping trail is stopped and kept for one more duration; any other is handed back at once.
  if (trail->loop) {
    trail->Stop();
    Qv::Utils::SafeDestroy(trail, trail->duration);
  } else {
    Qv::Utils::SafeDestroy(trail);
  }
}
