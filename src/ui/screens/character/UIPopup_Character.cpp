/*
 * Runs the collection screen: it wires the card list and the buttons to their handlers, reloads
 * the list on opening and whenever the shared refresh event fires, and opens the sale screen in
 * one of two modes. The account level, compared with a configured threshold in OnOpen, decides
 * whether the decompose button reacts or its disabled twin is shown. The event subscription lasts
 * from OnAwake to OnDestroy, while the headline's money viewer is pushed and popped with the
 * opening and closing of the screen.
 */
#include "ui/screens/character/UIPopup_Character.h"

#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/UIPopup_Sell_Actor.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/UIElement_CharList.h"
#include "ui/widgets/slots/TutorialReports.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Character)

void UIPopup_Character::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _charList);
  OPTIONAL_FIELDS(f, _btn_Decomp, _btn_Sell, _btn_Decomp_Disabled, _scrollRect);
}

void UIPopup_Character::OnAwake() {
  _charList->Init({this, &UIPopup_Character::OnClickCard});
  Qv::UIUtils::SafeAddClickEvent(_btn_Decomp, {this, &UIPopup_Character::OnClickDecomp});
  Qv::UIUtils::SafeAddClickEvent(_btn_Sell, {this, &UIPopup_Character::OnClickSell});
  Qv::UIUtils::SafeAddClickEvent(_btn_Decomp_Disabled, {this, &UIPopup_Character::OnClickDecompDisabled});
  // The event is static and outlives this screen, so OnDestroy has to take the subscription out
  // again, or a later raise would call into a destroyed object.
  onRefreshCallback.Add(this, &UIPopup_Character::RefreshList);
}

void UIPopup_Character::OnDestroy() {
  onRefreshCallback.RemoveAll(this);
  Base::OnDestroy();
}

void UIPopup_Character::OnOpen() {
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST);
  RefreshList(true);

  const int accountLevel = UserDataManager::MyUserData()->UserLevel();
  // The level is compared once per opening. With a threshold of 10, level 9 blocks the button and
  // shows the disabled one, and level 10 does the reverse.
  const bool decompOpen = accountLevel >= GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR);
  SafeSetInteractable(_btn_Decomp, decompOpen);
  SafeActive(_btn_Decomp_Disabled, !decompOpen);

  // The lesson on levelling up points at the first card, which must stay where it is.
  const bool inLesson = IsTutorialPending(eTutorialSequence::Character_LevelUp);
  if (_scrollRect) _scrollRect->SetScrollable(!inLesson);
  if (inLesson) ReportToTutorial({eTutorialCondition::Enter_Character_Done});
}

void UIPopup_Character::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

// The parameter is there to match the event's signature; its value changes nothing, and both
// callers get a full reload.
void UIPopup_Character::RefreshList(bool) {
  _charList->ShowState().SyncShowState();
  _charList->Refresh();
}

void UIPopup_Character::OnClickCard(Ptr<ServerData_Actor_Client> pActor) {
  if (pActor) GameManager::OnShowCommonInfo(pActor);
}

void UIPopup_Character::OnClickDecomp() {
  // The flag picks the mode of the shared sale screen: false to take characters apart, true in
  // OnClickSell to sell them.
  if (const auto sale = Qv::Utils::OpenScreen<UIPopup_Sell_Actor>()) sale->Init(false);
}

void UIPopup_Character::OnClickSell() {
  if (const auto sale = Qv::Utils::OpenScreen<UIPopup_Sell_Actor>()) sale->Init(true);
}

void UIPopup_Character::OnClickDecompDisabled() {
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) {
    notice->Set(Localised("GameErr_Unopened_Decom_Character",
                          GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR)));
  }
}
