#pragma once

#include "base/Callback.h"
#include "base/Routine.h"
#include "framework/core/util/ObjectUtils.h"

class ClipPlayer;
class ParticleSystem;
class Sprite;
class Texture;

/// One-shot effects. Each clone goes away, or back to its pool, once its particles have died. A missing original, or a
/// game that is closing, gives nothing.
namespace Qv::Extension_ParticleSystem {

float TotalSimulationTime(Ref<ParticleSystem> pParticle);
Ref<ParticleSystem> CreateInstance(Ref<ParticleSystem> pParticle, Utils::AnyObject pTransform, bool bInheritPos,
                                   bool bInheritRot, bool bInheritScale, bool bInheritParent);
Ref<ParticleSystem> CreateInstanceFromPool(Ref<ParticleSystem> pParticle, Utils::AnyObject pTransform, bool bInheritPos,
                                           bool bInheritRot, bool bInheritScale, bool bInheritParent);
/// `vRot` holds Euler angles.
Ref<ParticleSystem> CreateInstanceFromPool(Ref<ParticleSystem> pParticle, Vector3 vPos, Vector3 vRot);

}  // namespace Qv::Extension_ParticleSystem

namespace Qv::Extension_Texture2D {

/// A sprite of the whole texture; null for none.
Ptr<Sprite> CreateSprite(const Ptr<Texture>& pTex);

}  // namespace Qv::Extension_Texture2D

namespace Qv::Extension_GameObject {

void ChangeLayer(Utils::AnyObject pGameObj, int nTargetLayer, bool bRecursive);

}  // namespace Qv::Extension_GameObject

namespace Qv::Extension_Animation {

/// Plays the clip in real time, also while the game stands still. A looping clip never completes.
Routine PlayOnRealtime(Ref<ClipPlayer> pAnimation, Callback<> pOnComplete);

}  // namespace Qv::Extension_Animation
