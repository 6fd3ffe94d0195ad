#include "ui/screens/character/UIPopup_CharacterAwake.h"

DEFINE_COMPONENT(UIPopup_CharacterAwake)
