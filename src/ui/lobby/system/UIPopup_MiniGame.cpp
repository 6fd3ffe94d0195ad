#include "ui/lobby/system/UIPopup_MiniGame.h"

DEFINE_COMPONENT(UIPopup_MiniGame)
