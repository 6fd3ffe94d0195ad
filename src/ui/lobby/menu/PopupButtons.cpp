/*
 * Buttons that close popups and one that opens the subscription overview. A closing click first
 * reports to the tutorial, then closes either the top popup or all of them. The report and the
 * overview are static, so other code can use them without holding a button. The subscription
 * button is enabled by the same test that guards the overview.
 */
#include "ui/lobby/menu/PopupButtons.h"

#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/store/UIPopup_Subscribe.h"

DEFINE_COMPONENT(UIPopupEventer)
DEFINE_COMPONENT(UIButton_PopupClose)
DEFINE_COMPONENT(UIButton_Subscribe)
DEFINE_COMPONENT(UIElement_GlobalButtons)

using Qv::QvUIManager;

void UIButton_PopupClose::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(GetComponent<Button>(), {this, &UIButton_PopupClose::OnClickButton});
}

void UIButton_PopupClose::OnClickButton() {
  // With no popup open the tutorial hears nothing either.
  if (QvUIManager::OpenedPopupCount() == 0) return;
  // Reports the popup this button sits in, found through its parents while it is still open.
  ReportToTutorial(GetComponentInParent<Qv::UIPopup>().Get());
  Close();
}

void UIButton_PopupClose::ReportToTutorial(const Qv::UIPopup* popup) {
  using Category = TutorialManager::eTutorialConditionCategory;
  TutorialManager::AddCondition(eTutorialCondition::Exit_StoreActor_Done, Category::Lobby);
  // The condition above is recorded even without a popup; the rest needs one to name.
  if (!popup) return;

  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  TutorialManager::ChangePopupState(popup->ObjectName(), false, Category::All);
  if (UserDataManager::MyUserData() && UserDataManager::Instance()->CheckTutorialSummon_Done()) {
    tutorial->CheckAndPlayStartingTutorialForLobby();
  }
  if (!tutorial->IsCompleteSequence(eTutorialSequence::Basic_Tutorial_End)) {
    TutorialManager::AddCondition(eTutorialCondition::Exit_Character_Detail, Category::Lobby);
  }
}

void UIButton_PopupClose::Close() const {
  if (_closeAll) return QvUIManager::CloseAllPopup();
  // Goes through the virtual ClosePopup, so a popup that overrides it with an empty body, as the
  // side-closing loading screen does, stays open.
  if (const Ref<Qv::UIPopup> top = QvUIManager::GetLastUIPopup(true)) top->ClosePopup();
}

bool UIButton_Subscribe::IsSubscribed() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // It is the presence of the list that counts: an empty one still passes.
  return me && me->MonthlySubscribeRewardedDay() && !me->MonthlySubscribeRewardedDay()->list.IsNull();
}

void UIButton_Subscribe::OpenOverview() {
  // The loop below follows the user and the list without checks of its own and relies on this
  // return.
  if (!IsSubscribed()) return;
  std::vector<std::string> products;
  std::vector<int> daysLeft;
  for (const Ptr<ServerData_PurchaseData>& entry : UserDataManager::MyUserData()->MonthlySubscribeRewardedDay()->list) {
    // Skipped entries enter neither vector, so the same index always means the same product in
    // both.
    if (!entry || entry->day <= 0) continue;
    products.push_back(entry->id);
    // If the variable were 30, an entry at day 5 would have 25 days left.
    daysLeft.push_back(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_STORE_MONTHLY_COUNTDAYS) - entry->day);
  }
  if (const auto overview = Qv::Utils::OpenScreen<UIPopup_Subscribe>()) overview->OnOpen(products, daysLeft);
}

void UIButton_Subscribe::OnWake() {
  _btn = GetComponent<Button>();
  Qv::UIUtils::SafeAddClickEvent(_btn, {this, &UIButton_Subscribe::OnClickSubscribe});
}

// Asked anew at each fixed step, so the button follows the user data without being told of
// changes.
void UIButton_Subscribe::OnFixedStep() { Qv::UIUtils::SafeSetInteractable(_btn, IsSubscribed()); }

void UIElement_GlobalButtons::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _menu);
  METHODS(f, OnClickMenu);
}
