/*
 * Declares the archive's detail popup and the three panel values it can be switched between. A
 * piece of equipment and a character have separate entry points, each taking the record with a
 * token id and a time as text.
 */
#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Actor;
struct ServerData_Item_Equip;

ENUM(eArchivePanel, GETRECORD, RECORD, RECORDHISTORY);

/// The details of an item or a character in the record archive.
class UIPopup_RecordItemInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_RecordItemInfo, Qv::UIPopup)

  void SetPanel(eArchivePanel ePanel) { NOT_YET_BUILT(); }
  void EquipInit(Ptr<ServerData_Item_Equip> pEquip, const std::string& szTokenId, const std::string& szTime) {
    NOT_YET_BUILT();
  }
  void ActorInit(Ptr<ServerData_Actor> pActor, const std::string& szTokenId, const std::string& szTime) {
    NOT_YET_BUILT();
  }
};
