/*
 * Fills the popup for one character and shows either its stats or a description, never both.
 */
#include "ui/screens/character/UIPopup_SimpleInfo_Actor.h"

#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_SimpleInfo_Actor)

void UIPopup_SimpleInfo_Actor::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _actorSlot, _statsRoot, _description);
  OPTIONAL_FIELDS(f, _stats);
}

void UIPopup_SimpleInfo_Actor::Set(Ptr<ServerData_Actor_Client> pActor) {
  _actorSlot->Init(pActor);
  // A null character or one without a table row counts as an ordinary one, so the stats side is
  // shown.
  const auto row = pActor ? GameTable_PCActorList::Instance()->FindDataByActorTid(pActor->charTid) : nullptr;
  const bool onlyExperience = row && row->exclusiveOnlyExpProvide;
  SafeActive(_statsRoot, !onlyExperience);
  SafeActive(_description, onlyExperience);
  // `onlyExperience` implies that `row` is not null. The hidden stat elements are not updated in
  // this case.
  if (onlyExperience) return _description->SetText(Localised(row->descLocale));
  for (const Ref<UIElement_CharStatus>& stat : _stats) stat->Init(pActor);
}
