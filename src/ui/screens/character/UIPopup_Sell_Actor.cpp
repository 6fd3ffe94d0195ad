#include "ui/screens/character/UIPopup_Sell_Actor.h"

DEFINE_COMPONENT(UIPopup_Sell_Actor)
