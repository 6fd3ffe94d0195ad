/*
 * Shows an announcement with its starting time and scrolls it in a loop. `ShowUpdateNotice`
 * remembers its arguments, so that `OnEnable` can bring the same notice back, and starts `Flow`,
 * which runs until its handle is stopped.
 */
#include "startup/notices/UIPopup_UpdateNotice.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "startup/StartupDialogs.h"
#include "ui/hud/tutorial/TutorialManager.h"

DEFINE_COMPONENT(UIPopup_UpdateNotice)

void UIPopup_UpdateNotice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_updateNoticeText, m_flowSpeed);
  METHODS(f, OnClick_CloseButton);
}

void UIPopup_UpdateNotice::ShowUpdateNotice(DateTime updateNoticeTime, std::string appMsg) {
  m_prevNoticeTime = updateNoticeTime;
  m_currentAppMsg = std::move(appMsg);
  Root()->Object()->SetActive(!m_currentAppMsg.empty());
  if (m_currentAppMsg.empty()) return;
  m_updateNoticeText->SetText(Format("{0} ({1} {2:00} : {3:00})", m_currentAppMsg,
                                     Qv::QvLocaleTable::GetLocalstring("UI_UpdateStartTime"), updateNoticeTime.Hour(),
                                     updateNoticeTime.Minute()));
  Object()->SetActive(true);
  // The old routine ends first, so that two of them do not move the same text.
  m_showUpdateNoticeCor.Stop();
  m_showUpdateNoticeCor = StartRoutine(Flow());
}

void UIPopup_UpdateNotice::OnEnable() {
  if (Root()->Object()->IsActiveSelf()) ShowUpdateNotice(m_prevNoticeTime, m_currentAppMsg);
}

Routine UIPopup_UpdateNotice::Flow() {
  const Ref<RectTransform> text = m_updateNoticeText->Transform();
  for (float t = 0;; t = Math::Repeat(t + Time::Delta() * m_flowSpeed, 1)) {
    // In a parent 1000 wide, a text of 400 starts at 1000, is at 300 halfway and ends at -400,
    // just out of view. At a speed of 0.08 that takes 12.5 seconds.
    text->SetAnchoredPosition({Math::Lerp(text->Parent()->Width(), -m_updateNoticeText->PreferredWidth(), t), 0});
    co_await NextFrame();
  }
}

void UIPopup_UpdateNotice::OnClick_CloseButton() {
  if (TutorialManager::Instance()->BprocessingStep()) return;
  const auto hide = [this] {
    Root()->Object()->SetActive(false);
    m_prevNoticeTime = Clock::UtcNow();
  };
  Startup::Confirm("UI_CheckClose_UpdateNotice", {this, hide});
}
