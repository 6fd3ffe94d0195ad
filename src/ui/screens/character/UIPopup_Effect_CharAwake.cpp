#include "ui/screens/character/UIPopup_Effect_CharAwake.h"

DEFINE_COMPONENT(UIPopup_Effect_CharAwake)
