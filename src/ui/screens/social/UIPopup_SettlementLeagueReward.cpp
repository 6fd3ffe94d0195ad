#include "ui/screens/social/UIPopup_SettlementLeagueReward.h"

DEFINE_COMPONENT(UIPopup_SettlementLeagueReward)
