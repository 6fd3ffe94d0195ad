/*
 * Shows one piece or character in detail and offers the action that suits the archive panel it
 * came from: taking a token back, sending an own thing, or just closing a log entry. EquipInit and
 * ActorInit both start with Refresh, which clears the last record and sets the buttons from
 * m_nowPanel, so the panel must be known before either is called. Sending is passed on to
 * UIPopup_Record; taking back is requested here and ends with the reward popup and a reload of the
 * archive.
 */
#include "ui/screens/character/archive/UIPopup_RecordItemInfo.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/screens/character/archive/UIPopup_Archives.h"
#include "ui/screens/character/archive/UIPopup_Record.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;
using Qv::QvUIManager;

DEFINE_COMPONENT(UIPopup_RecordItemInfo)

void UIPopup_RecordItemInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_record_itemGrade, m_record_Actor, m_record_Equip, m_txt_typeDest, m_txt_ItemType, m_btn_Close,
         m_btn_record, m_btn_Okay);
  OPTIONAL_FIELDS(f, m_StatusList, m_exclusiveText, m_txt_SpecialOption, m_generatedTimeObj, m_generatedTime);
}

void UIPopup_RecordItemInfo::OnAwake() {
  // Added once and kept, since OnClose removes only the listeners of m_btn_record.
  m_btn_Okay->onClick.Add(this, [this] { ClosePopup(); });
}

void UIPopup_RecordItemInfo::OnClose() { m_btn_record->onClick.RemoveAll(this); }

void UIPopup_RecordItemInfo::Refresh() {
  m_record_itemGrade->SetColor(Color::White());
  m_record_itemGrade->SetText("");
  m_txt_typeDest->SetText("");
  m_txt_ItemType->SetText("");
  // Both pointers are cleared so that at most one is set afterwards. UIPopup_Record prefers the
  // equipment, so a piece left over from an earlier view would be sent in place of the character
  // shown now.
  m_tempEquipData = nullptr;
  m_tempActotData = nullptr;
  m_isRequestProc = false;
  ButtonChange();
}

void UIPopup_RecordItemInfo::ButtonChange() {
  const bool isLog = m_nowPanel == eArchivePanel::RECORDHISTORY;
  SafeActive(m_btn_Close, !isLog);
  SafeActive(m_btn_Okay, isLog);
  SafeActive(m_btn_record, !isLog);
  // Every EquipInit and ActorInit comes through here, so the old listener is removed first;
  // otherwise one press would act several times. For a log entry it stays removed.
  m_btn_record->onClick.RemoveAll(this);
  if (isLog) return;
  const bool takesBack = m_nowPanel == eArchivePanel::GETRECORD;
  if (const Ref<Text> label = m_btn_record->Object()->GetComponentInChildren<Text>()) {
    label->SetText(Localised(takesBack ? "Archive_Btn_TakeBack" : "Archive_Btn_Send"));
  }
  m_btn_record->onClick.Add(this, &UIPopup_RecordItemInfo::OnClickRecordButton);
}

void UIPopup_RecordItemInfo::OnClickRecordButton() {
  // The log panel attaches no listener, so anything other than GETRECORD here means the player's
  // own things.
  m_nowPanel == eArchivePanel::GETRECORD ? OnClick_GetRecord() : OnClick_Record();
}

void UIPopup_RecordItemInfo::EquipInit(Ptr<ServerData_Item_Equip> pItem, const std::string& tokenId,
                                       const std::string& generatedTime) {
  Refresh();
  SafeActive(m_record_Actor, false);
  SafeActive(m_record_Equip, true);
  for (const Ref<UIElement_CharStatus>& row : m_StatusList) SafeActive(row, true);
  m_record_Equip->Init(pItem);
  m_record_Equip->SetEquipGrade(pItem);
  for (int i = 0; i < std::ssize(m_StatusList); ++i) m_StatusList[i]->Init(pItem, i);
  // The pointer is moved last because the calls above still need it.
  m_tempEquipData = std::move(pItem);
  SetGeneratedTime(generatedTime);
  // Refresh does not clear the token id, so both Init methods must always overwrite it, even with
  // an empty one.
  m_tokenID = tokenId;
}

void UIPopup_RecordItemInfo::ActorInit(Ptr<ServerData_Actor> pActor, const std::string& tokenId,
                                       const std::string& generatedTime) {
  Refresh();
  SafeActive(m_record_Equip, false);
  SafeActive(m_record_Actor, true);
  // Hides all the stat rows that a piece may have used; the first one is shown again below for the
  // character's level.
  for (const Ref<UIElement_CharStatus>& row : m_StatusList) SafeActive(row, false);
  m_record_Actor->Init(pActor);
  m_tempActotData = pActor;
  // Without a character, the grade and type texts stay blank as Refresh left them.
  if (pActor) {
    SetCharrRarityText(*pActor);
    m_txt_typeDest->SetText(Format("{0} {1}", Localised("UI_Character"), Localised("UI_Property")));
    m_txt_ItemType->SetText(pActor->GetElementType(pActor->uniqueID));
    if (!m_StatusList.empty()) {
      SafeActive(m_StatusList[0], true);
      m_StatusList[0]->SetStatText(Localised("UI_Level_Text"), Format("{0}", pActor->GetCurLevel()));
    }
  }
  SafeSetText(m_txt_SpecialOption, "");
  SafeSetText(m_exclusiveText, "");
  SetGeneratedTime(generatedTime);
  m_tokenID = tokenId;
}

void UIPopup_RecordItemInfo::SetCharrRarityText(const ServerData_Actor& pActor) {
  const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(pActor.charTid);
  const std::vector<std::string> parts = row ? Strings::Split(row->growthTypeTid, '_') : std::vector<std::string>();
  // The grade letter is the third part of the growth id: "x_y_B" splits into x, y, B and gives
  // "SR" with colour 2. A missing row, fewer than three parts or a letter not in the table gives
  // an empty text and colour 0.
  const std::string letter = parts.size() > 2 ? parts[2] : std::string();
  struct Grade {
    const char* letter;
    const char* text;
    int colour;
  };
  static constexpr Grade kGrades[] = {{"C", "R", 0}, {"B", "SR", 2}, {"A", "SSR", 3}};
  std::string text;
  int colour = 0;
  for (const Grade& grade : kGrades) {
    // The comma joins both assignments into one statement, so the condition covers the text and
    // the colour alike.
    if (letter == grade.letter) text = grade.text, colour = grade.colour;
  }
  m_record_itemGrade->SetText(text);
  m_record_itemGrade->SetColor(GameDefine::GetGradeColor(colour));
}

void UIPopup_RecordItemInfo::SetGeneratedTime(const std::string& szTime) {
  // The time is written only while its object is active in the scene, so a hidden one keeps its
  // earlier text.
  if (m_generatedTimeObj && m_generatedTimeObj->IsActiveInHierarchy()) SafeSetText(m_generatedTime, szTime);
}

void UIPopup_RecordItemInfo::OnClick_Record() {
  if (const auto form = QvUIManager::OpenPopup<UIPopup_Record>()) form->Init(m_tempEquipData, m_tempActotData);
  ClosePopup();
}

void UIPopup_RecordItemInfo::OnClick_GetRecord() {
  // A second press during a request is ignored, and so is a record without a token id, as there is
  // nothing to ask for.
  if (m_isRequestProc || m_tokenID.empty()) return;
  m_isRequestProc = true;
  UserDataManager::MyUserData()->ItemFromNftToken(m_tokenID, {this, &UIPopup_RecordItemInfo::OnResponse_GetRecord});
}

void UIPopup_RecordItemInfo::OnResponse_GetRecord(Ptr<ServerResponse_ItemFromNftToken> pReply) {
  m_isRequestProc = false;
  // On failure the popup stays open, and with the flag already lowered the player can press again.
  if (!pReply || !pReply->IsSuccess()) return;
  ClosePopup();
  const auto reward = New<ServerData_CoreData>();
  // The reward popup takes a bundle, so the single thing returned is wrapped in one; a character
  // comes first if the reply names both.
  if (pReply->character) {
    reward->charData = {pReply->character};
  } else if (pReply->equipment) {
    reward->itemDataEquip = {pReply->equipment};
  }
  if (const auto result = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
    result->OnOpen(reward, Localised("Archive_Text_TakenBack"), true);
  }
  // The token has now left the wallet, so an open archive requests its token list again.
  if (const auto archive = QvUIManager::GetUIPopup<UIPopup_Archives>()) archive->OnClick_GetRecord();
}
