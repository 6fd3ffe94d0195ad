#include "ui/screens/social/UIPopup_ClanSearch.h"

DEFINE_COMPONENT(UIPopup_ClanSearch)
