#include "ui/screens/character/UIPopup_CharacterRune.h"

DEFINE_COMPONENT(UIPopup_CharacterRune)
