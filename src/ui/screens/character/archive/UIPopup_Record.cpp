/*
 * Carries one piece or character to a wallet address through a chain of server requests. The popup
 * is opened first and then given its thing by Init, since opening resets the buttons that Init
 * fills. Onclick_Transmission checks the address, raises the busy flag and picks the chain; each
 * step starts the next from its callback. A successful end remembers the address and has an open
 * archive reload the player's own things.
 */
#include "ui/screens/character/archive/UIPopup_Record.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/archive/UIPopup_Archives.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;
using Qv::QvUIManager;

DEFINE_COMPONENT(UIPopup_Record)

namespace {

/// A wallet address is longer than this.
constexpr int kLongestRefusedAddress = 41;

void Tell(const std::string& key) {
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(key);
}

}  // namespace

bool UIPopup_Record::IsValidAddress(const std::string& szAddress) {
  if (Strings::Utf16Length(szAddress) <= kLongestRefusedAddress) return false;
  return std::ranges::none_of(szAddress, [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as below a blank; the
    // cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f;
  });
}

bool UIPopup_Record::IsEquiped(const std::vector<EquipData>& vEquips) {
  // An entry holding kNoID counts as an empty slot, so an empty list or one with only such entries
  // gives false.
  return std::ranges::any_of(vEquips, [](const auto& equip) { return equip.equipUniqueID != kNoID; });
}

void UIPopup_Record::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_slotEquip, m_slotActor, m_itemName, m_inputAddr, m_btn_AddrList, m_textAddrsList, m_btn_Cancel,
         m_btn_transmission);
}

void UIPopup_Record::OnOpen() {
  // Listeners are cleared before they are added, since nothing removes them on closing. Otherwise
  // a second opening would make one press act twice.
  m_btn_transmission->onClick.RemoveAll(this);
  m_btn_Cancel->onClick.RemoveAll(this);
  m_btn_Cancel->onClick.Add(this, [this] { ClosePopup(); });
  m_btn_transmission->onClick.Add(this, &UIPopup_Record::Onclick_Transmission);
  for (const Ref<Button>& button : m_btn_AddrList) {
    button->onClick.RemoveAll(this);
    // Address buttons start hidden; SetRecentlyUsedAddr shows as many as there are addresses.
    SafeActive(button, false);
  }
  m_isRequestProc = false;
}

void UIPopup_Record::Init(Ptr<ServerData_Item_Equip> pEquip, Ptr<ServerData_Actor> pActor) {
  _equip = std::move(pEquip);
  _actor = std::move(pActor);
  // Equipment takes precedence if both are given. With neither, the character slot is shown and
  // InitActor gets a null pointer.
  SafeActive(m_slotEquip, _equip != nullptr);
  SafeActive(m_slotActor, _equip == nullptr);
  if (_equip) {
    InitEquip(_equip);
  } else {
    InitActor(_actor);
  }
  m_inputAddr->SetText("");
  SetRecentlyUsedAddr();
}

void UIPopup_Record::InitEquip(const Ptr<ServerData_Item_Equip>& pItem) {
  m_slotEquip->Init(pItem);
  const auto row = GameTable_Item::Instance()->FindItemData(pItem->tId, false);
  m_itemName->SetText(row ? Localised(row->nameLocale) : std::string());
  m_itemType = eNftItemType::equipment;
}

void UIPopup_Record::InitActor(const Ptr<ServerData_Actor>& pActor) {
  m_slotActor->Init(pActor);
  // A null character or a missing table row gives an empty name. The type is still set to
  // character, so Onclick_Transmission checks the pointer as well.
  const auto row = pActor ? GameTable_Actor::Instance()->FindActorData(eActorType::PC, pActor->charTid) : nullptr;
  m_itemName->SetText(row ? Localised(row->nameLocale) : std::string());
  m_itemType = eNftItemType::character;
}

void UIPopup_Record::SetRecentlyUsedAddr() {
  const std::vector<std::string> recent = OptionManager::Instance()->GetRecentlyUsedAddr();
  // The shorter list decides: five saved addresses and three buttons show the first three. The
  // index is captured by value, so each button keeps its own.
  for (int i = 0; i < std::ssize(recent) && i < std::ssize(m_btn_AddrList); ++i) {
    SafeActive(m_btn_AddrList[i], true);
    if (i < std::ssize(m_textAddrsList)) m_textAddrsList[i]->SetText(recent[i]);
    m_btn_AddrList[i]->onClick.Add(this, [this, i] { Onclick_CopyAddr(i); });
  }
}

void UIPopup_Record::Onclick_CopyAddr(int nIndex) {
  // The check is against the labels, since the text is read from there; a button without a label
  // does nothing.
  if (nIndex < 0 || nIndex >= std::ssize(m_textAddrsList)) return;
  m_inputAddr->SetText(m_textAddrsList[nIndex]->GetText());
}

void UIPopup_Record::Onclick_Transmission() {
  if (m_isRequestProc) return;
  // The address is copied at the press. Later steps use this copy, so editing the field while
  // requests run does not change where the thing goes or which address is remembered.
  m_sendAddr = m_inputAddr->GetText();
  if (!IsValidAddress(m_sendAddr)) return Tell("Archive_Text_Wrong_Address");
  // Raised only after the address has passed, so a refused address leaves the form ready for
  // another try.
  m_isRequestProc = true;
  if (m_itemType == eNftItemType::equipment && _equip) return SendEquipment();
  if (m_itemType == eNftItemType::character && _actor) return SendCharacter();
  // Reached when there is nothing of the chosen type to send; without this the form would ignore
  // every further press.
  m_isRequestProc = false;
}

void UIPopup_Record::SendEquipment() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto send = [this] {
    UserDataManager::MyUserData()->ItemToNftToken(_equip->uniqueID, m_sendAddr, eNftItemType::equipment,
                                                  {this, &UIPopup_Record::OnResponse_ItmeToNft});
  };
  const Ptr<ServerData_Actor_Client> wearer = me->GetActorData(_equip->ownerUniqueID);
  // When the owner id matches none of the player's characters, the piece counts as unworn and is
  // sent straight away.
  if (!wearer) return send();
  // The archive takes only a piece that nobody wears.
  const auto row = GameTable_Item::Instance()->FindItemData(_equip->tId, false).As<GameItemData_Equipment>();
  // The request names only this piece's slot and puts kNoID there, which empties it.
  const std::vector<EquipData> off{{static_cast<uint8_t>(row ? row->equipSlot : eActorEquipSlot::Max), kNoID}};
  me->RequestActorEquipmentsSet({wearer}, {off}, {this, [this, send](eServerResult::e result) {
                                                    if (result != eServerResult::OK_Success)
                                                      return OnStepFailed(result);
                                                    send();
                                                  }});
}

void UIPopup_Record::SendCharacter() {
  const Ptr<ServerData_Actor_Client> character = UserDataManager::MyUserData()->GetActorData(_actor->uniqueID);
  // Stops before any request if the player no longer has the character, and lowers the busy flag
  // on the way out.
  if (!character) return OnStepFailed(eServerResult::GameErr_CantUseThatChar);
  UserDataManager::MyUserData()->DoProcessUnequipAll({character}, {this, &UIPopup_Record::OnUndressed},
                                                     {this, &UIPopup_Record::OnStepFailed});
}

// Second step, run once the gear is off: it takes the character out of the squads, and
// OnLeftSquads then makes the transfer.
void UIPopup_Record::OnUndressed() {
  UserDataManager::MyUserData()->RequestDeleteSquadAll(_actor->uniqueID, {this, &UIPopup_Record::OnLeftSquads});
}

void UIPopup_Record::OnLeftSquads(eServerResult::e eResult) {
  // A character that is still in a squad cannot be sent.
  if (eResult != eServerResult::OK_Success) return OnStepFailed(eResult);
  UserDataManager::MyUserData()->ItemToNftToken(_actor->uniqueID, m_sendAddr, eNftItemType::character,
                                                {this, &UIPopup_Record::OnResponse_ItmeToNft});
}

// Ends a chain early: the result is not shown, and the form stays open for another try.
void UIPopup_Record::OnStepFailed(eServerResult::e) { m_isRequestProc = false; }

void UIPopup_Record::OnResponse_ItmeToNft(Ptr<ServerResponse_ItemToNftToken> pReply) {
  m_isRequestProc = false;
  if (!pReply) return;
  // A refused transfer closes the form without a message, while a missing reply, handled above,
  // leaves it open.
  if (!pReply->IsSuccess()) return ClosePopup();
  Tell("Archive_Text_Sent");
  OptionManager::Instance()->AddRecentlyUsedAddr(m_sendAddr);
  OptionManager::Instance()->SaveData();
  ClosePopup();
  // The thing sent has left the player's own list, so an open archive reads that panel again.
  if (const auto archive = QvUIManager::GetUIPopup<UIPopup_Archives>()) archive->OnClick_Record();
}
