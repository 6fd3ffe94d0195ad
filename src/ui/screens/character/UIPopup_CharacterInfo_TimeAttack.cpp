/*
 * Gives the time attack's id to the character card before the base Init fills the popup, and keeps
 * a copy in the popup.
 */
#include "ui/screens/character/UIPopup_CharacterInfo_TimeAttack.h"

#include "ui/widgets/character/UIList_CharCard.h"

DEFINE_COMPONENT(UIPopup_CharacterInfo_TimeAttack)

void UIPopup_CharacterInfo_TimeAttack::Init(Ptr<ServerData_Actor_Client> pActor, const std::string& szTimeAttackTid) {
  m_timeAttackTid = szTimeAttackTid;
  if (const auto card = GetCard().As<UIList_CharCard_TimeAttack>()) card->SetCurrentTimeAttackId(szTimeAttackTid);
  UIPopup_CharacterInfo::Init(std::move(pActor), false);
}
