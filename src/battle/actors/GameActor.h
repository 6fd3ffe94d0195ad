#pragma once

#include "framework/core/entity/QvEntity.h"

class ActorData;
class ActorSoundEffectTable;

/// A fighting unit.
class GameActor : public Qv::QvEntity {
  COMPONENT(GameActor, Qv::QvEntity)

 public:
  const Ptr<ActorData>& ActorDatas() const { return _actorData; }
  /// What the current skill has started; an inactive table is made on first use.
  const Ptr<ActorSoundEffectTable>& SoundEffectTable();

 private:
  Ptr<ActorData> _actorData;
  Ptr<ActorSoundEffectTable> _soundEffectTable;
};
