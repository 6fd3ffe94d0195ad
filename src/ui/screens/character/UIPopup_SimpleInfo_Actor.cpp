#include "ui/screens/character/UIPopup_SimpleInfo_Actor.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Actor)

void UIPopup_SimpleInfo_Actor::Set(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
