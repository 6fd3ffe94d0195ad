#include "ui/screens/social/UIPopup_SettlementArenaReward.h"

DEFINE_COMPONENT(UIPopup_SettlementArenaReward)
