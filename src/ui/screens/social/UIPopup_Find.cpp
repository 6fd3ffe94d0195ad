/*
 * Asks for a nickname, has the server check it and then sets it. Init reads whether the nickname
 * step of the tutorial is complete, and that flag splits the flow. With the step complete the
 * dialog can be closed, goes away on the tap and reports the outcome in a notice; otherwise it
 * stays open until the server has accepted a name, and then feeds the tutorial.
 */
#include "ui/screens/social/UIPopup_Find.h"

#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopup_Find)

using namespace Drawing;

static bool IsComplete(eTutorialSequence::e sequence) {
  return TutorialManager::Instance()->IsCompleteSequence(sequence);
}

void UIPopup_Find::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text_Title, _text_PlaceHolder, _input, _button);
}

void UIPopup_Find::OnAwake() { _button->onClick.Add(this, &UIPopup_Find::OnClickBtn); }

Ref<UIPopup_Find> UIPopup_Find::OpenForNickname() {
  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Find>();
  if (dialog) dialog->Init(Localised("Account_Text_Change_Nickname"), Localised("Account_Text_Enter_Nickname"));
  return dialog;
}

void UIPopup_Find::Init(const std::string& szTitle, const std::string& szPlaceHolder) {
  _text_Title->SetText(szTitle);
  _text_PlaceHolder->SetText(szPlaceHolder);
  _input->SetText("");
  // Drops the callback of an earlier use; an opener that wants one has to set it after Init.
  refresh = nullptr;
  m_isCompleteTutorial = IsComplete(eTutorialSequence::NicknameChange);
  // The hardware back button would be a second way out, so it follows the same flag as the close
  // button.
  _closeByHardwareButton = m_isCompleteTutorial;
  SafeSetInteractable(_closeButton, m_isCompleteTutorial);
  // The first nickname cannot be put off, and a close button drawn as if it could would only mislead.
  SafeActive(_closeButton, m_isCompleteTutorial);
}

void UIPopup_Find::OnClickBtn() {
  // True means that the name holds a character that is not allowed.
  if (Qv::Utils::CheckSpecialChar(_input->GetText())) return OpenMessageBox("Account_Error_Nickname_Word");
  OnClickFindButton(_input->GetText());
  // During the tutorial step the dialog stays, so the player can try another name after a refusal.
  if (m_isCompleteTutorial) ClosePopup();
}

void UIPopup_Find::OnClickFindButton(const std::string& szName) {
  // The prompt text itself counts as no name.
  if (szName.empty() || szName == Localised("Account_Text_Enter_Nickname"))
    return OpenMessageBox("Friend_Text_Error_Word");
  // The name travels with the request: by the time of the answer the input may hold another.
  UserDataManager::MyUserData()->RequestCheckNickname(
      szName,
      {this, [this, szName](Ptr<ServerResponse_CheckNickname> reply) { OnResponseCheckNickname(reply, szName); }});
}

void UIPopup_Find::OnResponseCheckNickname(const Ptr<ServerResponse_CheckNickname>& reply,
                                           const std::string& checkedName) {
  // A missing answer gets a message here; a refused one ends the chain without setting anything.
  if (!reply) return OpenMessageBox("Cmn_Nickname_Change_Fail");
  if (!reply->IsSuccess()) return;
  UserDataManager::MyUserData()->RequestSetNickname(checkedName, {this, &UIPopup_Find::OnResponseSetNickname});
}

void UIPopup_Find::OnResponseSetNickname(Ptr<ServerResponse_SetNickname> reply) {
  if (!reply || !reply->IsSuccess()) return;
  if (m_isCompleteTutorial) return OpenMessageBox("Cmn_Nickname_Change_Success");
  // The condition goes in before the flag is read again, so that the flag can reflect a step which
  // it completes.
  TutorialManager::Instance()->AddCondition(eTutorialCondition::NicknameChange_Success);
  m_isCompleteTutorial = IsComplete(eTutorialSequence::NicknameChange);
  ClosePopup();
}

void UIPopup_Find::OpenMessageBox(const std::string& key) {
  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  notice->Set(key);
  if (refresh) notice->onCloseCallback = refresh;
}

void UIPopup_Find::OnCloseComplete() {
  // Runs however the dialog was closed, and does nothing once the main tutorial is complete.
  if (IsComplete(eTutorialSequence::Main)) return;
  TutorialManager::AddCondition(eTutorialCondition::Start_Main_Tutorial,
                                TutorialManager::eTutorialConditionCategory::Lobby);
}
