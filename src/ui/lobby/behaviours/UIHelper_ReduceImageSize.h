#pragma once

#include "base/NotYetBuilt.h"
#include "engine/scene/Component.h"

/// Shrinks an image while it shows certain sprites.
class UIHelper_ReduceImageSize : public Component {
  COMPONENT(UIHelper_ReduceImageSize, Component)

  void Init() { NOT_YET_BUILT(); }
};
