#include "battle/actors/effects/DynEntity_Projectile.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(DynEntity_Projectile)

void DynEntity_Projectile::Init(Ptr<ProjectileTableData> pData, Ref<GameActor> pOwner, Vector3 vStartPos, Vector3 vDir,
                                Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> onDestroy) {
  NOT_YET_BUILT();
}
