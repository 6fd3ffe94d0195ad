#pragma once

#include "base/Callback.h"
#include "engine/physics/Collider.h"

class GameActor;
class GameActorSkillInfo;
class ParticleSystem;
class ProjectileTableData;

/// A projectile in flight. It does no damage itself: it tells the skill that fired it where it ended.
class DynEntity_Projectile : public Component, public ContactListener {
  COMPONENT(DynEntity_Projectile, Component)

  void Init(Ptr<ProjectileTableData> pData, Ref<GameActor> pOwner, Vector3 vStartPos, Vector3 vDir,
            Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> onDestroy);
  /// Ends the flight here. Only the first call counts.
  void Destroy();

  float LeastTime() const { return _leastTime; }

  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  float ArcHeight(float progress) const;
  void FlyTo(Vector3 position);
  void CarryTrail();
  void ReleaseTrail();

  Vector3 _startPoint;
  Vector3 _destPoint;
  Vector3 _direction;
  Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> _onProjDestroy;
  /// Null before the launch and after the end.
  Ptr<ProjectileTableData> _projectileData;
  Ref<GameActor> _owner;
  Ptr<GameActorSkillInfo> lastUsedActiveSkill;
  Ref<ParticleSystem> _effectTrail;
  float _totalTime = 0;
  float _leastTime = 0;
};
