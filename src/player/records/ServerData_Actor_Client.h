#pragma once

#include "base/Event.h"
#include "player/records/ActorRecords.h"

class PCActorData;

/// An owned character on the client: its record, which every merge refreshes in place, and its live stats.
struct ServerData_Actor_Client : ServerData_Actor, std::enable_shared_from_this<ServerData_Actor_Client> {
  Event<Ptr<ServerData_Actor_Client>> onChangeExp;
  Event<Ptr<ServerData_Actor_Client>> onChangeLevel;
  Ptr<PCActorData> pcActorData;

  ServerData_Actor_Client() = default;
  ServerData_Actor_Client(const ServerData_Actor_Client&) = default;
  ~ServerData_Actor_Client();

  /// Takes over `pData`, if given, and recomputes the stats.
  void RefreshAllData(Ref<IUserDataConstruct> pOwner, const Ptr<ServerData_Actor>& pData);
  void RefreshAllData() { RefreshAllData(owner, nullptr); }

  Ptr<ServerData_Item_Equip> GetEquipItem(int nIndex) const;
  Ptr<ServerData_Item_Rune> GetRuneItem(int nIndex) const;
};
