#pragma once

#include "engine/scene/Component.h"

/// A number that floats up from a hit.
class UIElement_CombatText : public Component {
  COMPONENT(UIElement_CombatText, Component)
};
