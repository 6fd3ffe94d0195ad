#include "ui/hud/UIElement_GameActorInfo.h"

DEFINE_COMPONENT(UIElement_GameActorInfo)
