#pragma once

#include "engine/scene/Component.h"

/// Chooses whom the camera follows in a match between players.
class UIFeature_PvPCamTargetSelector : public Component {
  COMPONENT(UIFeature_PvPCamTargetSelector, Component)

  void ChangeToTopView();
};
