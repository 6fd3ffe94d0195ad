#include "ui/screens/character/UIPopup_CharacterTraining.h"

DEFINE_COMPONENT(UIPopup_CharacterTraining)
