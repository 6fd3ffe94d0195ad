#include "ui/screens/store/UIPopup_BattlePass.h"

DEFINE_COMPONENT(UIPopup_BattlePass)
