/*
 * Declares a popup that holds one web view at a time, from `OpenWebView` until `OnDisable` or the
 * next page.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"

class WebView;

/// Shows a web page inside the game.
class UIPopup_WebServerNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_WebServerNotice, Qv::UIPopup)

  void OpenWebView(const std::string& url);

  void Describe(Fields& f) override;
  void OnDisable() override;

 private:
  Ref<RectTransform> m_webViewRect;
  Ref<WebView> m_noticeWebViewObj;
};
