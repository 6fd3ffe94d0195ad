#include "ui/screens/character/UIPopup_SimpleInfo_Equip.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Equip)
