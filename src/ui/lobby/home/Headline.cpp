/*
 * Slides the top bar's menu in and out, and switches the bar between stamina and a currency.
 * Opening and closing share one routine handle, so a new slide stops the one before it. The menu's
 * object is active only while the menu shows or slides, which is how the other methods tell
 * whether there is anything to close. Each frame the menu compares the popups with those of the
 * frame before, and folds when they have changed.
 */
#include "ui/lobby/home/Headline.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "ui/screens/stage/UIPopup_Quest_OutGame.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UserCounters.h"

DEFINE_COMPONENT(UIFeature_HeadlineMenu)
DEFINE_COMPONENT(UIFeature_GlobalHeadline)

using namespace Drawing;
using Qv::QvUIManager;

// Popups are closed first; afterwards the call would take the missions screen with them.
static void OpenMissions(UIPopup_Quest_OutGame::eMissionTag tab) {
  QvUIManager::CloseAllPopup();
  if (const auto missions = Qv::Utils::OpenScreen<UIPopup_Quest_OutGame>()) missions->SetTab(tab);
}

void UIFeature_HeadlineMenu::Describe(Fields& f) {
  FIELDS(f, _achievement, _mail, _option, m_rootCanvas, m_menuRootRect, m_startMenuTweenPos, m_endMenuTweenPos,
         m_startTweenSpeed, m_endTweenSpeed);
  OPTIONAL_FIELDS(f, m_mousePreventer, m_menuUpCloseBtn, m_menuDownCloseBtn);
  METHODS(f, OnClickMission);
}

void UIFeature_HeadlineMenu::OnWake() {
  _achievement->onClick.Add(this, &UIFeature_HeadlineMenu::OnClickAchievement);
  _mail->onClick.Add(this, &UIFeature_HeadlineMenu::OnClickMail);
  _option->onClick.Add(this, &UIFeature_HeadlineMenu::OnClickOption);
  for (const Ref<Button> close : {m_menuUpCloseBtn, m_menuDownCloseBtn}) {
    Qv::UIUtils::SafeAddClickEvent(close, {this, &UIFeature_HeadlineMenu::CloseMenu});
  }
  m_rootCanvas->SetAlpha(0);
  Object()->SetActive(false);
}

void UIFeature_HeadlineMenu::OpenMenu() {
  Object()->SetActive(true);
  SafeActive(m_mousePreventer, true);
  // Popups that came or went while the menu was away must not count as a change on its first
  // frame.
  m_prevUIPopupCount = QvUIManager::OpenedPopupCount();
  _folding = false;
  _slide.Stop();
  _slide = StartRoutine(Slide(true));
}

void UIFeature_HeadlineMenu::CloseMenu() {
  if (!Object()->IsActiveInHierarchy()) return;
  _folding = true;
  _slide.Stop();
  _slide = StartRoutine(Slide(false));
}

bool UIFeature_HeadlineMenu::FoldByBackKey() {
  if (!Object()->IsActiveInHierarchy()) return false;
  // A second `CloseMenu` would start the closing slide over from the fully open place. The key is
  // still used up, so it reaches nothing behind the menu.
  if (!_folding) CloseMenu();
  return true;
}

Routine UIFeature_HeadlineMenu::Slide(bool open) {
  const float seconds = open ? m_startTweenSpeed : m_endTweenSpeed;
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    // The last frame usually overshoots: at 0.18 seconds and frames of 0.1, the steps are 0.56 and
    // then 1 instead of 1.11. A duration of zero skips the loop, so nothing is divided by it.
    const float done = std::min(elapsed / seconds, 1.f);
    const float presence = open ? done : 1 - done;
    m_menuRootRect->SetAnchoredPosition(Math::Lerp(m_startMenuTweenPos, m_endMenuTweenPos, presence));
    m_rootCanvas->SetAlpha(presence);
    co_await NextFrame();
  }
  // Changes only when a slide has run to its end, so the menu does not count as open while it is
  // still coming in.
  m_isHeadlineMenuOpen = open;
  SafeActive(m_mousePreventer, open);
  Object()->SetActive(open);
}

void UIFeature_HeadlineMenu::OnFrame() {
  const Ref<Qv::UIPopup> top = QvUIManager::GetLastUIPopup(false);
  // The count alone would miss one popup replaced by another within a frame, so the name of the
  // top one is compared too.
  const bool changed =
      QvUIManager::OpenedPopupCount() != m_prevUIPopupCount || (top && top->ObjectName() != m_prevUIPopup);
  m_prevUIPopupCount = QvUIManager::OpenedPopupCount();
  if (top) m_prevUIPopup = top->ObjectName();
  if (changed && m_isHeadlineMenuOpen) CloseMenu();
}

void UIFeature_HeadlineMenu::OnClickMission() { OpenMissions(UIPopup_Quest_OutGame::eMissionTag::Daily); }

void UIFeature_HeadlineMenu::OnClickAchievement() { OpenMissions(UIPopup_Quest_OutGame::eMissionTag::Achievement); }

void UIFeature_HeadlineMenu::OnClickMail() { Qv::Utils::OpenScreen("UIPopup_Postbox"); }

void UIFeature_HeadlineMenu::OnClickOption() { Qv::Utils::OpenScreen("UIPopup_Option"); }

void UIFeature_GlobalHeadline::Describe(Fields& f) {
  FIELDS(f, _foodViewer, m_headlineMenu);
  OPTIONAL_FIELDS(f, _overlappedMoneyViewer);
  METHODS(f, Refresh);
}

void UIFeature_GlobalHeadline::SetOverlappedMoneyViewer(eMoneyType::e eViewType) {
  const bool showsMoney = eViewType != eMoneyType::Max;
  SafeActive(_foodViewer, !showsMoney);
  SafeActive(_overlappedMoneyViewer, showsMoney);
  if (showsMoney && _overlappedMoneyViewer) _overlappedMoneyViewer->SetMoneyType(eViewType);
}
