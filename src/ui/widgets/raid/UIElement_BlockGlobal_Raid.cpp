/*
 * Answers touches on blocked buttons with a notice and a short-lived feedback image. Waking wires
 * every listed button to one handler, which opens the notice, shows the image and schedules
 * `CanTouch_BlockButton` to hide it again.
 */
#include "ui/widgets/raid/UIElement_BlockGlobal_Raid.h"

#include "engine/ui/UI.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIElement_BlockGlobal_Raid)

void UIElement_BlockGlobal_Raid::Describe(Fields& f) {
  FIELDS(f, m_blockButtonImg, m_blockButton);
  METHODS(f, OnClick_BlockButton);
}

void UIElement_BlockGlobal_Raid::OnWake() {
  m_rect = GetComponent<RectTransform>();
  for (const Ref<Button>& button : m_blockButton)
    UIUtils::SafeAddClickEvent(button, {this, &UIElement_BlockGlobal_Raid::OnClick_BlockButton});
  // Starts with the image hidden, whatever state the scene was saved in.
  CanTouch_BlockButton();
}

void UIElement_BlockGlobal_Raid::OnClick_BlockButton() {
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("Raid_Block_GlobalButtons"));
  SafeActive(m_blockButtonImg, true);
  // Each touch hides the feedback two seconds after it, also when a later touch has shown it again.
  Utils::SafeInvokeDelay(kFeedbackSeconds, Callback<>{this, &UIElement_BlockGlobal_Raid::CanTouch_BlockButton});
}

// Changes the image only and leaves the buttons and their listeners alone, so it can serve both as
// the start state and as the delayed callback.
void UIElement_BlockGlobal_Raid::CanTouch_BlockButton() { SafeActive(m_blockButtonImg, false); }
