/*
 * Resolves an id to the first record that carries it, then clones that record's object into the
 * scene and plays its sound, each only if set.
 */
#include "battle/actors/effects/ActorAnimationHelper.h"

#include <algorithm>

#include "game/definitions/presentation/GameTable_SFX.h"

DEFINE_COMPONENT(ActorAnimationHelper)

void ActorAnimationHelper::Describe(Fields& f) {
  FIELDS(f, _animObject);
  METHODS(f, CreateAnimObject);
}

void ActorAnimationHelper::CreateAnimObject(std::string szId) {
  const auto record = std::ranges::find(_animObject, szId, &AnimationObject::id);
  if (record == _animObject.end()) return;
  // Without a dummy, the clone appears at this component's own object.
  const Ref<SceneObject> place = record->targetDummy ? record->targetDummy : Object();
  if (record->animObj) record->animObj->Clone(place->Position(), place->Rotation());
  if (!record->sfxTid.empty()) GameTable_SFX::PlaySound(record->sfxTid);
}
