#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

class GameActor;
class GameActorSkillInfo;
class ProjectileTableData;

/// A projectile in flight.
class DynEntity_Projectile : public Component {
  COMPONENT(DynEntity_Projectile, Component)

 public:
  void Init(Ptr<ProjectileTableData> pData, Ref<GameActor> pOwner, Vector3 vStartPos, Vector3 vDir,
            Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> onDestroy);
};
