#include "battle/actors/GameActor.h"

#include "battle/actors/ActorSoundEffectTable.h"

DEFINE_COMPONENT(GameActor)

const Ptr<ActorSoundEffectTable>& GameActor::SoundEffectTable() {
  if (!_soundEffectTable) _soundEffectTable = New<ActorSoundEffectTable>();
  return _soundEffectTable;
}
