#include "ui/screens/character/UIPopup_CharacterRuneSet.h"

DEFINE_COMPONENT(UIPopup_CharacterRuneSet)
