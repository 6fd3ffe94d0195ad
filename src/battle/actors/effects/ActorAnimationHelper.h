#pragma once

#include "engine/scene/Component.h"

/// Spawns the objects and sounds that a model's animation events name.
class ActorAnimationHelper : public Component {
  COMPONENT(ActorAnimationHelper, Component)

  struct AnimationObject {
    void Describe(Fields& f) {
      FIELDS(f, id, animObj, sfxTid);
      OPTIONAL_FIELDS(f, targetDummy);
    }

    std::string id;
    Ref<SceneObject> animObj;
    Ref<SceneObject> targetDummy;
    std::string sfxTid;
  };

  void CreateAnimObject(std::string szId);

  void Describe(Fields& f) override;

 private:
  std::vector<AnimationObject> _animObject;
};
