/*
 * Fetches the notices, fills one pooled row for each, and swaps between the list and the detail
 * panel with its web page. A clicked row hands its notice to OpenNotice, and the back button
 * returns to the list. Every way out of a page goes through CloseWebView, so one page at most is
 * open.
 */
#include "ui/lobby/system/UIPopup_NotificationList.h"

#include "engine/ui/UI.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/web/WebView.h"
#include "startup/StartupDialogs.h"

DEFINE_COMPONENT(UIList_Notification)
DEFINE_COMPONENT(UIPopup_NotificationList)

void UIList_Notification::Describe(Fields& f) {
  FIELDS(f, m_noticeType, m_noticeDate, m_title);
  METHODS(f, OnClick_Notification);
}

void UIList_Notification::Init(Ptr<ServerData_NotificationList> notice,
                               Callback<Ptr<ServerData_NotificationList>> onClick) {
  m_notifcation = notice;
  m_callBack = std::move(onClick);
  m_noticeType->SetText(Format("<color={0}>[{1}]</color>", notice->typeColor, notice->type));
  m_noticeDate->SetText(notice->notificationDate);
  m_title->SetText(notice->title);
}

void UIPopup_NotificationList::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _list, m_content, m_webViewRect, m_noticeDetail, m_notifcation, _detailHeading);
  METHODS(f, OnClick_BackBtn);
}

void UIPopup_NotificationList::Init() {
  UserDataManager::MyUserData()->RequestGetNotification({this, &UIPopup_NotificationList::OnResponse_GetNotification});
  // Shows the list panel at once, without waiting for the reply.
  OnClick_BackBtn();
}

void UIPopup_NotificationList::OnResponse_GetNotification(Ptr<ServerResponse_GetNotification> reply) {
  // A failed or empty reply leaves the rows as they are.
  if (!reply || !reply->IsSuccess() || reply->notificationList.empty()) return;
  const int count = static_cast<int>(reply->notificationList.size());
  // The pool must have its new size before the loop asks for rows by index.
  m_notiListPool.ChangeObjectCount(count);
  for (int i = 0; i < count; ++i)
    m_notiListPool.Item(i)->Init(reply->notificationList[i], {this, &UIPopup_NotificationList::OpenNotice});
}

void UIPopup_NotificationList::OpenNotice(Ptr<ServerData_NotificationList> notice) {
  CloseWebView();
  _list->Object()->SetActive(false);
  m_noticeDetail->SetActive(true);
  // The heading reuses the row type for its three texts and gets no callback, as its notice is
  // already open.
  _detailHeading->Init(notice, nullptr);
  m_nowOpenedWebViewObj = WebView::Open(notice->linkedUrl, m_webViewRect, [](const std::string& url) {
    Startup::Print(Format("CallOnLoaded[{0}]", url));
  });
}

void UIPopup_NotificationList::OnClick_BackBtn() {
  CloseWebView();
  m_noticeDetail->SetActive(false);
  _list->Object()->SetActive(true);
  _list->SetVerticalPosition(1);
}

// The member is emptied as the view is handed over, so a second call, as when closing is followed
// by disabling, does not destroy the same view twice.
void UIPopup_NotificationList::CloseWebView() { Qv::Utils::SafeDestroy(std::exchange(m_nowOpenedWebViewObj, nullptr)); }

void UIPopup_NotificationList::OnDisable() {
  CloseWebView();
  Base::OnDisable();
}
