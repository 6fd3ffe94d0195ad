/*
 * Sends one craft request at a time for a batch of runes and shows what came out. Init gives each
 * tier element OnCreateRune as its callback; the reply refreshes the tiers, opens the result popup
 * and then tells the opener.
 */
#include "ui/screens/character/UIPopup_RuneCreate.h"

#include "framework/presentation/popup/QvUIManager.h"

#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/character/UIElement_RuneCreate.h"

DEFINE_COMPONENT(UIPopup_RuneCreate)

void UIPopup_RuneCreate::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeCreates);
}

void UIPopup_RuneCreate::OnOpen() {
  m_isRequestProc = false;
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST);
}

void UIPopup_RuneCreate::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_RuneCreate::Init(bool bCreateCharRune, Callback<> pOnRefresh) {
  _createCharRune = bCreateCharRune;
  _onRefresh = std::move(pOnRefresh);
  for (const auto& tier : _runeCreates) tier->Init({this, &UIPopup_RuneCreate::OnCreateRune}, bCreateCharRune);
}

void UIPopup_RuneCreate::OnCreateRune(eRuneCreateType::e eType, bool bLarge) {
  // The flag is shared by all tiers, so a tap on one is ignored while another's request is under
  // way.
  if (m_isRequestProc) return;
  m_isRequestProc = true;
  UserDataManager::MyUserData()->RequestRuneCreate(_createCharRune, eType, bLarge,
                                                   {this, &UIPopup_RuneCreate::OnResult});
}

void UIPopup_RuneCreate::OnResult(Ptr<ServerResponse_RandomBox> pReply) {
  m_isRequestProc = false;
  // Runs for a failed or missing reply too, before the check that ends the method early.
  for (const auto& tier : _runeCreates) tier->Refresh();
  if (!pReply || pReply->Code() != eServerResult::OK_Success) return;
  if (const auto result = Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
    result->OnOpen(pReply->rewards, "Item_Symbol_Text_Product_Complete", true);
  }
  // Called only after a success, even when the result popup could not be opened.
  _onRefresh();
}
