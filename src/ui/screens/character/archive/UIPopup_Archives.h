#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "ui/screens/character/archive/UIPopup_RecordItemInfo.h"

class UIElement_History;
class UIList_Slot_Actor;
class UIList_Slot_ItemEquip;
struct ServerData_NftLogItemData;
struct ServerResponse_GetMyWalletAddr;
struct ServerResponse_GetNftList;
struct ServerResponse_GetNftLog;

/// One token of the archive: a character or a piece, and the token's id.
struct MyArchives {
  MyArchives(Ptr<ServerData_Item_Equip> pEquip, Ptr<ServerData_Actor> pActor, std::string szTokenID)
      : m_myEquipData(std::move(pEquip)), m_myActorData(std::move(pActor)), m_tokenID(std::move(szTokenID)) {}

  Ptr<ServerData_Item_Equip> m_myEquipData;
  Ptr<ServerData_Actor> m_myActorData;
  std::string m_tokenID;
};

/// The record archive: the player's wallet, the tokens in it that can be taken back, the rare characters and own
/// equipment that can be sent there, and the log of what moved. Each panel is read again whenever it is chosen.
class UIPopup_Archives : public Qv::UIPopup {
  COMPONENT(UIPopup_Archives, Qv::UIPopup)

  /// The most log entries that the panel shows, the newest first.
  static constexpr size_t kLogEntries = 20;

  void OnClick_CopyAddr();
  void OnClick_GetRecord();
  void OnClick_Record();
  void OnClick_RecrodHistory();
  void OnClick_PanelRefresh();

  eArchivePanel NowPanel() const { return m_nowPanel; }

  /// The rows that a log reply gives, top first: its last entries, newest at the top, without those that name
  /// neither a character nor a piece.
  static std::vector<Ptr<ServerData_NftLogItemData>> ShownLog(const std::vector<Ptr<ServerData_NftLogItemData>>& logs);

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void MyAddressSetting();
  void OnResponse_MyWalletAddress(Ptr<ServerResponse_GetMyWalletAddr> pReply);
  void Refresh();
  void ChangeButtonState();
  void GetRecordSetting();
  void OnResponse_MyRecordInventory(Ptr<ServerResponse_GetNftList> pReply);
  void SetGetRecordObjectPool();
  void RecordSetting();
  void SetRecordObjectPool();
  void RecordHistorySetting();
  void OnResponse_GetNFTLog(Ptr<ServerResponse_GetNftLog> pReply);
  void SetHistoryObjectPool(const std::vector<Ptr<ServerData_NftLogItemData>>& shown);
  void OnClick_RecordEquip(Ref<UIList_Slot_ItemEquip> pSlot);
  void OnClick_RecordActor(Ref<UIList_Slot_Actor> pSlot);
  void ShowPanel(eArchivePanel ePanel);
  void ShowEmptyNotice();

  Ref<UIList_Slot_ItemEquip> m_slotEquipPrefab;
  Ref<UIList_Slot_Actor> m_slotActorPrefab;
  Ref<SceneObject> m_panelMyAddress;
  Ref<InputField> m_input_MyAddress;
  Ref<Text> m_textMyAddr;
  Ref<Button> m_btnCopyAddr;
  Ref<SceneObject> m_panelGetRecord;
  Ref<RectTransform> m_getContentRoot;
  Ref<SceneObject> m_panelRecord;
  Ref<RectTransform> m_recordContentRoot;
  Ref<SceneObject> m_panelRecordHistroy;
  Ref<RectTransform> m_histroyConetnRoot;
  Ref<UIElement_History> m_recordHistory;
  Ref<Button> m_btnGetRecord, m_btnRecord, m_btnRecordHistroy, m_btnPanelRefresh;
  /// Says that the current panel has nothing to show, once its list is known.
  Ref<SceneObject> m_emptyNotice;
  Ref<Text> m_emptyNoticeText;

  /// [0] the tokens held, [1] the player's own things.
  Qv::LocalObjectPool<UIList_Slot_ItemEquip> m_poolEquip[2];
  Qv::LocalObjectPool<UIList_Slot_Actor> m_poolActor[2];
  Qv::LocalObjectPool<UIElement_History> m_poolHistory;
  std::vector<MyArchives> m_myArchivesList;
  std::vector<Ptr<ServerData_Item_Equip>> m_equipList;
  std::vector<Ptr<ServerData_Actor>> m_actorList;
  eArchivePanel m_nowPanel = eArchivePanel::GETRECORD;
  std::string m_myWalletAddr;
};
