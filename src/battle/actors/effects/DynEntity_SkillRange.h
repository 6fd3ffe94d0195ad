#pragma once

#include "engine/scene/Component.h"

/// The marker on the ground that shows where a skill will land.
class DynEntity_SkillRange : public Component {
  COMPONENT(DynEntity_SkillRange, Component)
};
