#include "ui/screens/character/UIPopup_CharacterInfo.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_CharacterInfo)

void UIPopup_CharacterInfo::Init(Ptr<ServerData_Actor_Client> pActor, bool bOtherOpen) { NOT_YET_BUILT(); }
