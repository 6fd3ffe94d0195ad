/*
 * Shows a text on a bar, and may run a routine that ends by closing the popup. Each set-up passes
 * through Refresh(), which undoes what a fade, a countdown or MoveBar() left behind, so its own
 * changes have to follow that call. Refresh() in turn relies on the font size and position that
 * OnAwake() saved.
 */
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"

using Qv::Utils::SafeActive;

namespace {

constexpr float kBarAlpha = 200.f / 255;

}  // namespace

DEFINE_COMPONENT(UIPopup_BarNotice)

void UIPopup_BarNotice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_bgImg, m_textBody, m_closeTime, m_displayTime, m_fontSizeMin, m_fontSizeMax);
  OPTIONAL_FIELDS(f, m_bgFullImg, m_subText);
}

void UIPopup_BarNotice::OnAwake() {
  _messageFontSize = m_textBody->FontSize();
  // Without a descendant of this name _bar stays null, and MoveBar() does nothing.
  if (const auto bar = Object()->FindDescendant("Notice")) _bar = bar->GetComponent<RectTransform>();
  if (_bar) _barPosition = _bar->AnchoredPosition();
}

void UIPopup_BarNotice::MoveBar(Vector2 position) {
  if (_bar) _bar->SetAnchoredPosition(position);
}

void UIPopup_BarNotice::OnDisable() {
  Base::OnDisable();
  // Stopped before closing, so that no routine goes on to its callback.
  StopAllRoutines();
  ClosePopup();
}

void UIPopup_BarNotice::Refresh() {
  m_bgImg->SetAlpha(kBarAlpha);
  m_textBody->SetAlpha(1);
  m_textBody->SetFontSize(_messageFontSize);
  MoveBar(_barPosition);
  SafeActive(m_bgFullImg, false);
  SafeActive(m_bgImg, true);
  SafeActive(m_subText, false);
}

void UIPopup_BarNotice::BasicSet(const std::string& body) {
  Refresh();
  m_textBody->SetText(body);
}

void UIPopup_BarNotice::AutoCloseSet(const std::string& body, Callback<bool> pCallback) {
  BasicSet(body);
  StartRoutine(FadeOut(std::move(pCallback)));
}

void UIPopup_BarNotice::LoadingSet(float TimeSet, Callback<> pCallBack, const std::string& useSub, bool useFullBg,
                                   bool useBarBg) {
  BasicSet({});
  SafeActive(m_bgFullImg, useFullBg);
  SafeActive(m_bgImg, useBarBg);
  SafeActive(m_subText, !useSub.empty());
  if (m_subText) m_subText->SetText(useSub);
  StartRoutine(LoadingStart(TimeSet, std::move(pCallBack)));
}

Routine UIPopup_BarNotice::FadeOut(Callback<bool> pCallback) {
  co_await Seconds(m_displayTime);
  for (float elapsed = 0; elapsed <= m_closeTime;) {
    elapsed += Time::Delta();
    // The text is gone after about 0.78 s, just within the default m_closeTime of 0.8.
    m_textBody->SetAlpha(1 - Math::Clamp01(elapsed / kBarAlpha));
    // Multiplies the alpha left by the previous frame, so the fade compounds: after two frames of
    // 0.1 s it is 0.78 * 0.9 * 0.8, about 0.56.
    m_bgImg->SetAlpha(m_bgImg->GetColor().a * (1 - Math::Clamp01(elapsed)));
    co_await NextFrame();
  }
  if (PopupState() == ePopupState::eClosing) co_return;
  pCallback(true);
  DoCloseInstant();
}

Routine UIPopup_BarNotice::LoadingStart(float TimeSet, Callback<> pCallBack) {
  // A time that converts to less than 1 skips the count and goes straight to the callback.
  for (int count = Math::ToInt(TimeSet); count >= 1; --count) {
    m_textBody->SetText(std::to_string(count));
    for (float shown = 0; shown <= 1;) {
      shown += Time::Delta();
      // Each digit shrinks over its second: with the default sizes from 140 through 106 at the
      // half to 72.
      m_textBody->SetFontSize(Math::ToInt(m_fontSizeMax + (m_fontSizeMin - m_fontSizeMax) * Math::Clamp01(shown)));
      co_await NextFrame();
    }
  }
  if (PopupState() == ePopupState::eClosing) co_return;
  pCallBack();
  DoCloseInstant();
}
