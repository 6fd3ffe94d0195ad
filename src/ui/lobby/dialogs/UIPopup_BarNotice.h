#pragma once

#include <string>

#include "framework/presentation/popup/UIPopup.h"

/// The toast: one line on a bar that fades away, or a countdown in large digits. Texts are shown as they are given.
/// Closing it early drops the callback.
class UIPopup_BarNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_BarNotice, Qv::UIPopup)

  /// Stays until it is closed.
  void BasicSet(const std::string& body);
  /// Fades after a while, then calls back with true.
  void AutoCloseSet(const std::string& body, Callback<bool> pCallback = {});
  /// Counts the whole seconds of `TimeSet` down, then calls back.
  void LoadingSet(float TimeSet, Callback<> pCallBack, const std::string& useSub = {}, bool useFullBg = false,
                  bool useBarBg = true);
  void Refresh();
  /// Until the next set-up, which puts the bar back where the template has it.
  void MoveBar(Vector2 position);

  void Describe(Fields& f) override;
  void OnDisable() override;

 protected:
  void OnAwake() override;

 private:
  Routine FadeOut(Callback<bool> pCallback);
  Routine LoadingStart(float TimeSet, Callback<> pCallBack);

  Ref<Image> m_bgImg;
  Ref<Text> m_textBody;
  float m_closeTime = 0.8f;
  float m_displayTime = 1.5f;
  Ref<Image> m_bgFullImg;
  int m_fontSizeMin = 72;
  int m_fontSizeMax = 140;
  Ref<Text> m_subText;

  float _messageFontSize = 0;
  Ref<RectTransform> _bar;
  Vector2 _barPosition;
};
