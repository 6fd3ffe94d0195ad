/*
 * Builds the client-side counterpart of an actor record and keeps its live stats in step on each
 * refresh, telling listeners once the new data is in place.
 */
#include "player/records/ServerData_Actor_Client.h"

#include "battle/actors/ActorData.h"
#include "game/definitions/actors/GameTable_Actor.h"

Ptr<ServerData_Actor_Client> ServerData_Actor::CreateClientData(Ref<IUserDataConstruct> pUser) const {
  const auto client = New<ServerData_Actor_Client>();
  client->CopyFrom(*this);
  client->RefreshAllData(pUser, nullptr);
  return client;
}

ServerData_Actor_Client::~ServerData_Actor_Client() {
  if (pcActorData) pcActorData->KeepLastState(*this);
}

void ServerData_Actor_Client::RefreshAllData(Ref<IUserDataConstruct> pOwner, const Ptr<ServerData_Actor>& pData) {
  // An owning pointer, so the object outlives the listeners called below even if one of them lets
  // go of it.
  const Ptr<ServerData_Actor_Client> self = PtrTo(this);
  const uint8_t levelBefore = GetCurLevel();
  if (pData) CopyFrom(*pData);

  if (!pcActorData) {
    owner = pOwner;
    const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(charTid);
    // Without a table row for charTid this stays null, and the next refresh tries again.
    if (row) pcActorData = New<PCActorData>(row, pOwner, self);
  } else {
    pcActorData->SetLevel(GetCurLevel());
  }

  // A rise from level 10 to 12 fires onChangeLevel once; a drop fires only onChangeExp.
  if (levelBefore < GetCurLevel()) onChangeLevel(self);
  onChangeExp(self);
}

Ptr<ServerData_Item_Equip> ServerData_Actor_Client::GetEquipItem(int nIndex) const {
  return pcActorData ? pcActorData->GetEquipmentItem(nIndex) : nullptr;
}

Ptr<ServerData_Item_Rune> ServerData_Actor_Client::GetRuneItem(int nIndex) const {
  return pcActorData ? pcActorData->GetRuneItem(nIndex) : nullptr;
}
