#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "net/calls/EquipmentCalls.h"
#include "net/eServerResult.h"

class UIList_Slot_Actor;
class UIList_Slot_ItemEquip;
struct ServerData_Actor;
struct ServerData_Item_Equip;
struct ServerResponse_ItemToNftToken;

/// Sends a character or a piece to a wallet, offering the addresses used last. A worn piece is taken off first, and a
/// character is stripped and taken out of every squad; a step that fails stops the transfer.
class UIPopup_Record : public Qv::UIPopup {
  COMPONENT(UIPopup_Record, Qv::UIPopup)

  void Init(Ptr<ServerData_Item_Equip> pEquip, Ptr<ServerData_Actor> pActor);
  void Onclick_Transmission();
  void Onclick_CopyAddr(int nIndex);

  /// Whether an address can be sent to: longer than 41 characters, and without blanks or control characters.
  static bool IsValidAddress(const std::string& szAddress);
  static bool IsEquiped(const std::vector<EquipData>& vEquips);

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;

 private:
  void InitEquip(const Ptr<ServerData_Item_Equip>& pItem);
  void InitActor(const Ptr<ServerData_Actor>& pActor);
  void SetRecentlyUsedAddr();
  void SendEquipment();
  void SendCharacter();
  void OnUndressed();
  void OnStepFailed(eServerResult::e eResult);
  void OnLeftSquads(eServerResult::e eResult);
  void OnResponse_ItmeToNft(Ptr<ServerResponse_ItemToNftToken> pReply);

  Ref<UIList_Slot_ItemEquip> m_slotEquip;
  Ref<UIList_Slot_Actor> m_slotActor;
  Ref<Text> m_itemName;
  Ref<InputField> m_inputAddr;
  std::vector<Ref<Button>> m_btn_AddrList;
  std::vector<Ref<Text>> m_textAddrsList;
  Ref<Button> m_btn_Cancel, m_btn_transmission;
  eNftItemType::e m_itemType = eNftItemType::unknown;
  std::string m_sendAddr;

  Ptr<ServerData_Item_Equip> _equip;
  Ptr<ServerData_Actor> _actor;
  /// A transfer is under way; cleared by its last answer, whichever step gave it.
  bool m_isRequestProc = false;
};
