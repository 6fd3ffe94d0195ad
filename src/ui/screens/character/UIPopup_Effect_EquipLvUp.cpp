#include "ui/screens/character/UIPopup_Effect_EquipLvUp.h"

DEFINE_COMPONENT(UIPopup_Effect_EquipLvUp)
