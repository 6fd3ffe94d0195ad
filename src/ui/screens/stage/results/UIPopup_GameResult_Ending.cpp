/*
 * Common flow of the result screens for battles that were not won. A derived Init calls Begin,
 * which stores the callback and stage and starts Do; Do holds input back for a moment and then
 * calls OnUnblocked. The player leaves through Leave, which answers the callback, or through
 * OnClickContinue, which restarts the stage without answering it. Both end in Close, which also
 * cancels a running countdown.
 */
#include "ui/screens/stage/results/UIPopup_GameResult_Ending.h"

#include "battle/world/control/GameController.h"
#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "ui/screens/stage/results/ResultUtils.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_GameResult_Ending)

namespace {

constexpr float kBackKeyGuardSeconds = 1;
constexpr float kTouchGuardSeconds = 1.5f;

}  // namespace

void UIPopup_GameResult_Ending::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_ToLobby);
  OPTIONAL_FIELDS(f, _btn_continue, _btn_void_touch);
}

void UIPopup_GameResult_Ending::OnAwake() {
  Qv::UIUtils::SafeAddClickEvent(_btn_ToLobby, {this, &UIPopup_GameResult_Ending::OnClickToLobby});
  Qv::UIUtils::SafeAddClickEvent(_btn_continue, {this, &UIPopup_GameResult_Ending::OnClickContinue});
}

void UIPopup_GameResult_Ending::Begin(ResultCallback callback, eStageType::e type, Ptr<SubStageTableData> stage) {
  _root->Object()->SetLocalScale(Vector3::One());
  _onCallback = std::move(callback);
  _stageType = type;
  _stageInfo = std::move(stage);
  // Started last, because OnUnblocked reads the stage and type stored above.
  StartRoutine(Do());
}

// The back key is released after 1 second and the touch cover goes at 1.5. As
// ClosePopupByHardwareButton also checks the cover, the back key works from 1.5 seconds on where a
// cover exists, and from 1 second where it does not.
Routine UIPopup_GameResult_Ending::Do() {
  closeByHardwareButtonAvailable = false;
  SafeActive(_btn_void_touch, true);
  co_await RealSeconds(kBackKeyGuardSeconds);
  closeByHardwareButtonAvailable = true;
  co_await RealSeconds(kTouchGuardSeconds - kBackKeyGuardSeconds);
  SafeActive(_btn_void_touch, false);
  OnUnblocked();
}

void UIPopup_GameResult_Ending::ClosePopupByHardwareButton() {
  const bool isBlocked = _btn_void_touch && _btn_void_touch->Object()->IsActiveInHierarchy();
  if (closeByHardwareButtonAvailable && !isBlocked) OnClickToLobby();
}

void UIPopup_GameResult_Ending::Leave(eGameContinueParam::e then) {
  _onCallback(eGameContinueState::ToLobbyDefault, then);
  Close();
}

void UIPopup_GameResult_Ending::OnClickContinue() {
  GameController::Instanced()->RestartStage(_stageInfo, FullUserData::GetAutoSelectedStrikerFriend(), _stageType);
  Close();
}

void UIPopup_GameResult_Ending::Close() {
  // Cancelled first, so that the countdown cannot restart the stage after the screen is gone.
  ResultUtils::CancelRestartCountdown();
  // The state check makes a repeated Close harmless, for instance when the callback in Leave has
  // already closed the popup.
  if (PopupState() == ePopupState::eOpening || PopupState() == ePopupState::eOpen) DoCloseInstant();
}
