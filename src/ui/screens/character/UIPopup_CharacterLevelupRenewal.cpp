#include "ui/screens/character/UIPopup_CharacterLevelupRenewal.h"

DEFINE_COMPONENT(UIPopup_CharacterLevelupRenewal)
