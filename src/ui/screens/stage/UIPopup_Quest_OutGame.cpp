#include "ui/screens/stage/UIPopup_Quest_OutGame.h"

DEFINE_COMPONENT(UIPopup_Quest_OutGame)
