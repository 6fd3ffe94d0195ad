#include "ui/hud/UIElement_CombatText.h"

DEFINE_COMPONENT(UIElement_CombatText)
