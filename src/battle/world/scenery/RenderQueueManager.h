#pragma once

#include "engine/scene/Component.h"

ENUM(RenderQueueType, terrain = -2, indicator = -1, character = 0);

/// Has the meshes below an object drawn with the terrain, the indicators or the characters.
class RenderQueueManager : public Component {
  COMPONENT(RenderQueueManager, Component)

  static constexpr int BASE_RENDER_QUEUE = 2000;
  static constexpr const char* QUEUE_OFFSET_PROPERTY_NAME = "_QueueOffset";

  /// Materials are shared, so every other user of them moves too.
  static void Set(Ref<SceneObject> pObject, RenderQueueType eType);

  void Describe(Fields& f) override { FIELDS(f, _renderQueueType); }
  void OnWake() override { Set(Object(), _renderQueueType); }

 private:
  RenderQueueType _renderQueueType = RenderQueueType::character;
};
