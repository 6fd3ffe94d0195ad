#pragma once

#include "engine/scene/Component.h"

/// The health bar over an actor.
class UIElement_GameActorInfo : public Component {
  COMPONENT(UIElement_GameActorInfo, Component)
};
