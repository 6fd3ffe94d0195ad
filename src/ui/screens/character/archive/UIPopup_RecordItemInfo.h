#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class UIElement_CharStatus;
class UIList_Slot_Actor;
class UIList_Slot_ItemEquip;
struct ServerData_Actor;
struct ServerData_Item_Equip;
struct ServerResponse_ItemFromNftToken;

/// The archive's panels: the tokens held, the player's own things that can be recorded, and the log of moves.
ENUM(eArchivePanel, GETRECORD, RECORD, RECORDHISTORY);

/// The details of a character or a piece in the record archive, with what can be done with it from the panel that
/// opened it: taking a token back, or sending the thing to the archive.
class UIPopup_RecordItemInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_RecordItemInfo, Qv::UIPopup)

  void EquipInit(Ptr<ServerData_Item_Equip> pItem, const std::string& tokenId, const std::string& generatedTime);
  void ActorInit(Ptr<ServerData_Actor> pActor, const std::string& tokenId, const std::string& generatedTime);
  void SetCharrRarityText(const ServerData_Actor& pActor);
  void Refresh();
  void ButtonChange();
  void OnClick_Record();
  void OnClick_GetRecord();
  void SetGeneratedTime(const std::string& szTime);
  void SetPanelState(eArchivePanel ePanel) { m_nowPanel = ePanel; }

  const std::string& TokenID() const { return m_tokenID; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnClose() override;

 private:
  void OnClickRecordButton();
  void OnResponse_GetRecord(Ptr<ServerResponse_ItemFromNftToken> pReply);

  Ref<Text> m_record_itemGrade;
  Ref<UIList_Slot_Actor> m_record_Actor;
  Ref<UIList_Slot_ItemEquip> m_record_Equip;
  Ref<Text> m_txt_typeDest, m_txt_ItemType;
  std::vector<Ref<UIElement_CharStatus>> m_StatusList;
  Ref<Text> m_exclusiveText, m_txt_SpecialOption;
  Ref<SceneObject> m_generatedTimeObj;
  Ref<Text> m_generatedTime;
  Ref<Button> m_btn_Close, m_btn_record, m_btn_Okay;
  Ptr<ServerData_Item_Equip> m_tempEquipData;
  Ptr<ServerData_Actor> m_tempActotData;
  eArchivePanel m_nowPanel = eArchivePanel::GETRECORD;
  std::string m_tokenID;
  bool m_isRequestProc = false;
};
