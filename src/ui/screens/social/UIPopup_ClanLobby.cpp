#include "ui/screens/social/UIPopup_ClanLobby.h"

DEFINE_COMPONENT(UIPopup_ClanLobby)
