#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

DEFINE_COMPONENT(UIPopup_CharacterSelect)
