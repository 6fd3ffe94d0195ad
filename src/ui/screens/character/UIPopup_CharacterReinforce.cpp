#include "ui/screens/character/UIPopup_CharacterReinforce.h"

DEFINE_COMPONENT(UIPopup_CharacterReinforce)
