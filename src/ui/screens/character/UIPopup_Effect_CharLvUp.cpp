#include "ui/screens/character/UIPopup_Effect_CharLvUp.h"

DEFINE_COMPONENT(UIPopup_Effect_CharLvUp)
