/*
 * Shows a player with either one main button or a left and right pair, and optionally a gauge of
 * friendship points. Each Init goes through Show, which decides the visible buttons, and then
 * stores the callbacks that Choose runs on a click. The gauge works apart from that choice:
 * spending points sends a request, and its reply redraws the gauge and opens the result screen
 * while this dialog stays open.
 */
#include "ui/screens/social/UIPopup_FriendRequest.h"

#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/social/UIList_UserInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_FriendRequest)

void UIPopup_FriendRequest::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text_Desc, _infoSlot, _button_Left, _button_Middle, _button_Right, _text_Left, _text_Middle, _text_Right,
         _gObj_Present, _slider_Present, _text_Present, _button_Present);
}

void UIPopup_FriendRequest::OnAwake() {
  // The callback field is read at the click, not here, so the buttons can be wired once before
  // Init has supplied any callback.
  _button_Left->onClick.Add(this, [this] { Choose(onLBtnClick); });
  _button_Middle->onClick.Add(this, [this] { Choose(onMBtnClick); });
  _button_Right->onClick.Add(this, [this] { Choose(onRBtnClick); });
  _button_Present->onClick.Add(this, &UIPopup_FriendRequest::OnClickBtnPresent);
}

void UIPopup_FriendRequest::Init(Ptr<UserData> pUser, bool bShowPresent, bool bShowPoint, bool bPointByForce,
                                 const std::string& szTitleKey, const std::string& szDesc, const std::string& szButton,
                                 Callback<> pOnMainButton) {
  // The final false selects the single middle button, so only onMBtnClick needs a callback.
  Show(szDesc, bShowPresent, false);
  _infoSlot->Init(std::move(pUser), bShowPoint, false, bPointByForce);
  _text_Middle->SetText(Localised(szButton));
  onMBtnClick = std::move(pOnMainButton);
}

void UIPopup_FriendRequest::Init(Ptr<UserData> pUser, bool bShowPresent, bool bShowPoint, const std::string& szTitleKey,
                                 const std::string& szDesc, bool bUseLeftBtn, bool bUseRightBtn,
                                 const std::string& szLBtn, const std::string& szRBtn, Callback<> pOnLBtn,
                                 Callback<> pOnRBtn) {
  Show(szDesc, bShowPresent, true);
  _infoSlot->Init(std::move(pUser), bShowPoint, false, false);
  // A side button that may not be used stays visible but cannot be pressed.
  _button_Left->SetInteractable(bUseLeftBtn);
  _button_Right->SetInteractable(bUseRightBtn);
  _text_Left->SetText(Localised(szLBtn));
  _text_Right->SetText(Localised(szRBtn));
  onLBtnClick = std::move(pOnLBtn);
  onRBtnClick = std::move(pOnRBtn);
}

// The middle button and the side pair are never active together.
void UIPopup_FriendRequest::Show(const std::string& descKey, bool showPresent, bool hasTwoButtons) {
  _text_Desc->SetText(Localised(descKey));
  SafeActive(_button_Left, hasTwoButtons);
  SafeActive(_button_Right, hasTwoButtons);
  SafeActive(_button_Middle, !hasTwoButtons);
  SafeActive(_gObj_Present, showPresent);
  if (showPresent) RefreshPresent();
}

// Takes the callback by reference so that CallOnce works on the popup's own field and not on a
// copy.
void UIPopup_FriendRequest::Choose(Callback<>& choice) {
  // Until it is fully open the popup cannot close, so a choice taken then would act and leave the dialog standing.
  if (PopupState() != ePopupState::eOpen) return;
  choice.CallOnce();
  ClosePopup();
}

void UIPopup_FriendRequest::RefreshPresent() {
  const int points = UserDataManager::MyUserData()->GetCurrentFriendshipPoint();
  const int needed = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_MAX_GAUGE_VALUE);
  _text_Present->SetText(Format("{0} / {1}", points, needed));
  // The cast keeps the division from being a whole-number one: 30 of 100 points gives 0.3, where
  // integers would give 0. A needed value of 0 yields an empty gauge instead of a division by
  // zero.
  _slider_Present->SetFillAmount(needed > 0 ? static_cast<float>(points) / needed : 0);
  _button_Present->SetInteractable(needed > 0 && points >= needed);
}

void UIPopup_FriendRequest::OnClickBtnPresent() {
  // Like the choices, the gauge reacts only while the popup is fully open.
  if (PopupState() != ePopupState::eOpen) return;
  const std::string box = GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_RANDOMBOX_FRIENDSHIP_REWARD_01);
  UserDataManager::MyUserData()->RequestUseFriendshipPoint({box},
                                                           {this, &UIPopup_FriendRequest::OnResponseFriendReply});
}

void UIPopup_FriendRequest::OnResponseFriendReply(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  // Done before the rewards are checked, so the gauge is redrawn even when the reply carries none.
  RefreshPresent();
  if (!pResponse->rewards) return;
  if (const auto result = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    result->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete", true);
  }
}
