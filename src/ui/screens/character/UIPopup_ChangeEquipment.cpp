#include "ui/screens/character/UIPopup_ChangeEquipment.h"

DEFINE_COMPONENT(UIPopup_ChangeEquipment)
