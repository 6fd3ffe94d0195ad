/*
 * Drives the tutorial's blinking mark and gives out a tab's text. Both setters ask for the
 * tutorial's progress once, when called, so they must be called again after it changes.
 */
#include "ui/lobby/system/LobbyMarkers.h"

#include "engine/ui/UI.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"

DEFINE_COMPONENT(UIElement_NoticeTutorial)
DEFINE_COMPONENT(UIElement_Onbutton)

void UIElement_NoticeTutorial::Describe(Fields& f) {
  FIELDS(f, m_noticeImg, m_blinkTime, m_alphaMinValue, m_alphaMaxValue);
}

void UIElement_Onbutton::Describe(Fields& f) { FIELDS(f, _text); }

void UIElement_NoticeTutorial::SetSummon_TutorialNotice() {
  Show(!UserDataManager::Instance()->CheckTutorialSummon_Done());
}

void UIElement_NoticeTutorial::SetTriggerAction_TutorialNotice() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  // Shown only in the span between two steps: Main2 is done, Team_TriggerAction is not.
  Show(tutorial->IsCompleteSequence(eTutorialSequence::Main2) &&
       !tutorial->IsCompleteSequence(eTutorialSequence::Team_TriggerAction));
}

void UIElement_NoticeTutorial::Show(bool show) {
  // Hides the mark first, so a call with false needs nothing more.
  Init();
  if (!show) return;
  Object()->SetActive(true);
  StartRoutine(BlinkNotice());
}

Routine UIElement_NoticeTutorial::BlinkNotice() {
  // Has no end of its own. Each phase lasts m_blinkTime, so a full blink at 1 second takes 2.
  for (bool isOn = true;; isOn = !isOn) {
    m_noticeImg->SetColor(m_noticeImg->GetColor().WithAlpha(isOn ? m_alphaMaxValue : m_alphaMinValue));
    co_await Seconds(m_blinkTime);
  }
}

const std::string& UIElement_Onbutton::GetText() const { return _text->GetText(); }
