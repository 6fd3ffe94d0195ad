/*
 * Switches the battle camera between a cycle through the player's own characters, one picked
 * character and a raised view from above. OnFrame keeps the list of characters fresh and begins
 * the cycle once the ready popup is gone. One routine drives the cycle; pausing only clears a flag
 * that it reads, so target and clock survive. Each view ends in a new focus target for the
 * controller, along with raising or lowering the camera.
 */
#include "ui/hud/panels/UIFeature_PvPCamTargetSelector.h"

#include <algorithm>

#include "battle/actors/GameActor.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRule_Arena.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "ui/hud/buttons/UIElement_TagButton.h"
#include "ui/screens/pvp/UIPopup_PvPReadyEvent.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIFeature_PvPCamTargetSelector)

namespace {

void RaiseCamera(bool raised) {
  const Ref<GameController> controller = GameController::Instanced();
  if (const Ref<GameCamera> camera = controller ? controller->GameCameraRoot() : nullptr) {
    camera->SetCameraHighterTemporary(raised);
  }
}

}  // namespace

void UIFeature_PvPCamTargetSelector::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _buttons, _button_Top_View, m_button_Auto_View);
  // The pivots stand in the battle's scene, which gives them to the selector.
  OPTIONAL_FIELDS(f, topViewCameraPivot, topViewCameraPivotFor9_16, topViewCameraPivotFor9_20, m_autoViewCameraRoot,
                  m_button_Auto_Pause, m_block);
}

void UIFeature_PvPCamTargetSelector::OnWake() {
  _button_Top_View->onClick.Add(this, &UIFeature_PvPCamTargetSelector::OnClickTopView);
  m_button_Auto_View->onClick.Add(this, &UIFeature_PvPCamTargetSelector::OnClick_AutoView);
  if (m_button_Auto_Pause) m_button_Auto_Pause->onClick.Add(this, &UIFeature_PvPCamTargetSelector::OnClick_AutoPause);
  // The state says AUTO from the start, although the cycle itself begins only in OnFrame; until
  // then the other button is the one on show.
  m_cameraState = eCameraState::AUTO;
  SafeActive(_button_Top_View, true);
  SafeActive(m_button_Auto_View, false);
  SafeActive(m_button_Auto_Pause, false);
}

void UIFeature_PvPCamTargetSelector::OnFrame() {
  const Ref<GameRule_Arena> arena = RuleManager::RunningRule().As<GameRule_Arena>();
  if (!arena) return;
  // Copied anew in every frame and possibly shorter than before, so whoever indexes it must check
  // its size first.
  m_MyActors = arena->MyActors();
  for (size_t i = 0; i < _buttons.size(); ++i) {
    const Ref<UIElement_TagButton> panel = _buttons[i];
    if (!panel) continue;
    const bool shown = i < m_MyActors.size() && m_MyActors[i];
    SafeActive(panel, shown);
    if (shown) panel->Init(m_MyActors[i], {this, &UIFeature_PvPCamTargetSelector::OnClickActor});
  }
  // The part below runs once, in the first frame that finds characters of the player's own and no
  // ready popup open.
  if (m_isPvPStart || m_MyActors.empty() || Qv::QvUIManager::IsOpened<UIPopup_PvPReadyEvent>()) return;
  m_isPvPStart = true;
  SafeActive(_button_Top_View, false);
  SafeActive(m_button_Auto_View, true);
  SafeActive(m_block, false);
  ChangeToAuto();
}

// The automatic view

Routine UIFeature_PvPCamTargetSelector::AutoView() {
  // ChangeToAuto clears the flag and sets the target to AUTO, so this first change leads to the
  // first character. With three of them the cycle then goes on to the second, the third and back
  // to the first, one period apart.
  if (!_autoViewBegun) {
    _autoViewBegun = true;
    _autoViewClock = 0;
    ChageCameraTarget();
  }
  while (true) {
    co_await NextFrame();
    // While stopped, the routine goes on waiting frame by frame but leaves the clock alone.
    if (!_autoViewRunning) continue;
    _autoViewClock += Time::Delta();
    if (_autoViewClock < kAutoViewPeriod) continue;
    ChageCameraTarget();
    _autoViewClock = 0;
  }
}

void UIFeature_PvPCamTargetSelector::StartAutoView() {
  // A stopped view resumes where it stood, its clock included.
  _autoViewRunning = true;
  // The handle keeps a second routine from running beside the first, which would change the target
  // twice as often.
  if (!_autoView) _autoView = StartRoutine(AutoView());
}

void UIFeature_PvPCamTargetSelector::StopAutoView() { _autoViewRunning = false; }

void UIFeature_PvPCamTargetSelector::ChageCameraTarget() {
  const size_t actors = m_MyActors.size();
  // One character stays the target, two alternate and three go round. AUTO without a first
  // character stays as it is, and FollowTarget then ignores it.
  switch (m_nowCameraTaget) {
    case eCameraTarget::PLAYER1:
      if (actors >= 2) m_nowCameraTaget = eCameraTarget::PLAYER2;
      break;
    case eCameraTarget::PLAYER2: m_nowCameraTaget = actors > 2 ? eCameraTarget::PLAYER3 : eCameraTarget::PLAYER1; break;
    case eCameraTarget::PLAYER3: m_nowCameraTaget = eCameraTarget::PLAYER1; break;
    case eCameraTarget::AUTO:
      if (actors >= 1 && m_MyActors[0]) m_nowCameraTaget = eCameraTarget::PLAYER1;
      break;
    default: return;
  }
  FollowTarget();
}

void UIFeature_PvPCamTargetSelector::FollowTarget() {
  const int index = m_nowCameraTaget;
  // The values 0 to 2 double as indices into the list. NONE and AUTO must be turned away before
  // the cast below, where -1 would become a huge index.
  if (index < eCameraTarget::PLAYER1 || index > eCameraTarget::PLAYER3) return;
  if (static_cast<size_t>(index) < m_MyActors.size()) ChangeToActor(m_MyActors[index]);
}

void UIFeature_PvPCamTargetSelector::ChangeToActor(Ref<GameActor> pActor) {
  if (!pActor) return;
  GameController::Sets().SetFocusTarget(pActor->Object());
  // Takes back the raising that the top view may have left.
  RaiseCamera(false);
}

void UIFeature_PvPCamTargetSelector::ChangeToAuto() {
  m_nowCameraTaget = eCameraTarget::AUTO;
  _autoViewBegun = false;
  _autoView.Stop();
  StartAutoView();
}

// The buttons

void UIFeature_PvPCamTargetSelector::OnClickActor(Ref<GameActor_PC> pActor) {
  if (!pActor) return;
  StopAutoView();
  // Only in the automatic state does the pause button take the place of the other; a pick made
  // from the top view leaves the buttons alone.
  if (m_cameraState == eCameraState::AUTO && m_button_Auto_Pause) {
    SafeActive(m_button_Auto_View, false);
    SafeActive(m_button_Auto_Pause, true);
  }
  // Finds the clicked panel by its object's name and stores its index, so that a resumed cycle
  // goes on from there: after a pick of the second of three, the third comes next. The first three
  // panels therefore need different names.
  if (const Ref<SceneObject> selected = PointerEvents::Selected()) {
    for (size_t i = 0; i < std::min<size_t>(_buttons.size(), 3); ++i) {
      if (_buttons[i] && _buttons[i]->Object()->Name() == selected->Name()) {
        m_nowCameraTaget = static_cast<eCameraTarget::e>(i);
      }
    }
  }
  ChangeToActor(pActor);
}

// The two view buttons act crosswise: this one shows during the automatic view and leads to the
// top view, while the other leads back.
void UIFeature_PvPCamTargetSelector::OnClick_AutoView() {
  m_cameraState = eCameraState::TOPVIEW;
  StopAutoView();
  SafeActive(_button_Top_View, true);
  SafeActive(m_button_Auto_View, false);
  SafeActive(m_button_Auto_Pause, false);
  ChangeToTopView();
}

void UIFeature_PvPCamTargetSelector::OnClickTopView() {
  m_cameraState = eCameraState::AUTO;
  StopAutoView();
  SafeActive(_button_Top_View, false);
  SafeActive(m_button_Auto_View, true);
  ChangeToAuto();
}

void UIFeature_PvPCamTargetSelector::OnClick_AutoPause() {
  SafeActive(m_button_Auto_Pause, false);
  SafeActive(m_button_Auto_View, true);
  // The target is not reset: a cycle stopped 1.5 seconds into its period changes character half a
  // second after this.
  StartAutoView();
}

// The top view

float UIFeature_PvPCamTargetSelector::TopViewShare(int width, int height) {
  // A smaller width would make the divisor below zero.
  if (width < 9) return 0;
  // Whole-number division gives steps of a quarter: 1080 by 2340 gives 2340 / 120 = 19 and so
  // 0.75, while 1080 by 1920 gives 16 and so 0.
  const int k = std::clamp(height / (width / 9), 16, 20);
  return static_cast<float>(k - 16) * 0.25f;
}

void UIFeature_PvPCamTargetSelector::ChangeToTopView() {
  if (!topViewCameraPivot || !topViewCameraPivotFor9_16 || !topViewCameraPivotFor9_20) return;
  const float t = TopViewShare(Screen::Width(), Screen::Height());
  const Vector3 p16 = topViewCameraPivotFor9_16->LocalPosition();
  const Vector3 p20 = topViewCameraPivotFor9_20->LocalPosition();
  // Moves the pivot itself along the line between the two others; at 0.75 it stands three quarters
  // of the way to the one for 9:20.
  topViewCameraPivot->SetLocalPosition(p16 + (p20 - p16) * t);
  GameController::Sets().SetFocusTarget(topViewCameraPivot);
  RaiseCamera(true);
}
