#include "ui/screens/character/UIPopup_CharacterInfo_TimeAttack.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_CharacterInfo_TimeAttack)

void UIPopup_CharacterInfo_TimeAttack::Init(Ptr<ServerData_Actor_Client> pActor, const std::string& szTimeAttackTid) {
  NOT_YET_BUILT();
}
