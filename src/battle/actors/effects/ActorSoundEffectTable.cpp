#include "battle/actors/effects/ActorSoundEffectTable.h"

#include "base/NotYetBuilt.h"

void ActorSoundEffectTable::Add(Ref<Qv::QvGameAudioMisc> pSound) { NOT_YET_BUILT(); }
void ActorSoundEffectTable::Add(Ref<DecalProjector> pDecal) { NOT_YET_BUILT(); }
void ActorSoundEffectTable::Add(Ref<ParticleSystem> pParticle) { NOT_YET_BUILT(); }
void ActorSoundEffectTable::AddPooled(Ref<ParticleSystem> pParticle) { NOT_YET_BUILT(); }
