#pragma once

#include "engine/scene/Component.h"

/// The coin that flies from a fallen enemy.
class InGameGold : public Component {
  COMPONENT(InGameGold, Component)
};
