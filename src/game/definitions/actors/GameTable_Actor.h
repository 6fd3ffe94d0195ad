#pragma once

#include <tuple>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/actors/ActorTableData.h"

class SheetRow;
struct ServerData_Actor;
struct ServerData_Actor_Client;

/// The definitions of every character, ally and enemy.
class GameTable_Actor : public Qv::Singleton<GameTable_Actor> {
 public:
  /// An id that is empty or "0" gives null without a log.
  Ptr<ActorTableData> FindActorData(eActorType::e eType, std::string_view szID, bool bShowError = true) const;

  template <class T>
  Ptr<T> FindActorData(std::string_view szID, bool bShowError = true) const {
    if (!GameTableData::IsAvailableID(szID)) return nullptr;
    Ptr<T> actor = GetTableDataList<T>()[szID];
    if (!actor && bShowError) LogMissing(T::kClassName, szID);
    return actor;
  }
  template <class T>
  bool FindActorData(std::string_view szID, Ptr<T>& pActorData, bool bShowError) const {
    pActorData = FindActorData<T>(szID, bShowError);
    return pActorData != nullptr;
  }

  template <class T>
  const Qv::QvTableKeyFastHash<T>& GetTableDataList() const {
    return std::get<const Qv::QvTableKeyFastHash<T>&>(std::tie(_tableData_PC, _tableData_NPC, _tableData_ENPC));
  }
  const Qv::QvTableKeyFastHash<ActorTableData_PC>& TableData_PC() const { return _tableData_PC; }
  const Qv::QvTableKeyFastHash<ActorTableData_NPC>& TableData_NPC() const { return _tableData_NPC; }
  const Qv::QvTableKeyFastHash<ActorTableData_ENPC>& TableData_ENPC() const { return _tableData_ENPC; }

  /// The mission that counts a character's levels for the field guide.
  static std::string FindFieldBuffMissionIdByCharTid(std::string_view szCharTid);
  Ptr<ActorTableData_PC> FindPCActorDataByMissionTid(std::string_view szMissionTid) const;
  /// The character whose id ends with "_" and this name, in any letter case.
  Ptr<ActorTableData_PC> FindPCActorDataContainsName(std::string_view szName) const;
  /// 0 to 3 for N, R, SR and SSR.
  int GetCharacterRarity(std::string_view szCharTid) const;
  /// For `SheetRow::Id`.
  static bool IsCharacter(const std::string& id);

  /// A placeholder record for each suggested character that the list lacks.
  std::vector<Ptr<ServerData_Actor_Client>> GetNotOwnedCharList(
      const std::vector<Ptr<ServerData_Actor_Client>>& vOwned) const;
  static bool CheckOwnedCharacter(std::string_view szCharTid, const std::vector<Ptr<ServerData_Actor>>& vOwned);
  static bool CheckOwnedCharacter(std::string_view szCharTid, const std::vector<Ptr<ServerData_Actor_Client>>& vOwned);

  void KillPrecache();

 protected:
  void Initialize() override { ParseActorTableDatas(); }

 private:
  static void LogMissing(std::string_view type, std::string_view id);
  void ParseActorTableDatas();
  void LoadActor(const std::string& address);
  void ApplyBaseRow(const SheetRow& row);

  Qv::QvTableKeyFastHash<ActorTableData_PC> _tableData_PC;
  Qv::QvTableKeyFastHash<ActorTableData_NPC> _tableData_NPC;
  Qv::QvTableKeyFastHash<ActorTableData_ENPC> _tableData_ENPC;
};
