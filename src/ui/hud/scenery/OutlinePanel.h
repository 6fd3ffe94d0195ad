#pragma once

#include "engine/scene/Component.h"
#include "game/definitions/enums/SystemEnums.h"

class MeshRenderer;

/// A level's outline effect: drawn at high quality only, in the colour of the level's sky.
class OutlinePanel : public Component {
  COMPONENT(OutlinePanel, Component)

  /// Reaches the panel that started last, if there is one.
  static void OnGraphicQualityOptionChanged(eQualityType::e eQuality);

  void OnStart() override;

 private:
  static Routine ApplySavedQuality();

  static inline Ref<OutlinePanel> instance;
  Ref<MeshRenderer> mesh;
};
