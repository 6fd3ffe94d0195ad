#include "ui/screens/character/UIPopup_SimpleInfo_Rune.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Rune)
