/*
 * Opens a page in a web view placed by `m_webViewRect`, and destroys the view when the popup is
 * disabled.
 */
#include "startup/notices/UIPopup_WebServerNotice.h"

#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "player/FullUserData.h"
#include "services/web/WebView.h"
#include "startup/StartupDialogs.h"

DEFINE_COMPONENT(UIPopup_WebServerNotice)

void UIPopup_WebServerNotice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_webViewRect);
}

void UIPopup_WebServerNotice::OpenWebView(const std::string& url) {
  // A second call replaces the page, so the earlier view has to go first.
  Qv::Utils::SafeDestroy(m_noticeWebViewObj);
  m_noticeWebViewObj = WebView::Open(
      url, m_webViewRect, [](const std::string& loaded) { Startup::Print(Format("CallOnLoaded[{0}]", loaded)); });
}

void UIPopup_WebServerNotice::OnDisable() {
  Qv::Utils::SafeDestroy(std::exchange(m_noticeWebViewObj, nullptr));
  // A coupon redeemed on the page may have sent mail.
  FullUserData::onPostUpdated();
  Base::OnDisable();
}
