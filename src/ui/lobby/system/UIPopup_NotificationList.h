/*
 * Declares the notice popup and the row it repeats. The popup owns the row pool and the open web
 * view, while a row knows only its notice and a callback, so it needs no link back to the popup's
 * type.
 */
#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class WebView;
struct ServerData_NotificationList;
struct ServerResponse_GetNotification;

/// One notice of the list, or the heading over its page.
class UIList_Notification : public Component {
  COMPONENT(UIList_Notification, Component)

  void Init(Ptr<ServerData_NotificationList> notice, Callback<Ptr<ServerData_NotificationList>> onClick);

  void Describe(Fields& f) override;

 private:
  // Passes on the notice from the latest Init, so a reused row reports what it shows now.
  void OnClick_Notification() { m_callBack(m_notifcation); }

  Ref<Text> m_noticeType, m_noticeDate, m_title;
  Ptr<ServerData_NotificationList> m_notifcation;
  Callback<Ptr<ServerData_NotificationList>> m_callBack;
};

/// The game's notices in the player's language. Each opens its web page.
class UIPopup_NotificationList : public Qv::UIPopup {
  COMPONENT(UIPopup_NotificationList, Qv::UIPopup)

  /// Fetches the list.
  void Init();

  void Describe(Fields& f) override;
  void OnDisable() override;

 protected:
  // Prepares the pool before a reply can ask it for rows.
  void OnAwake() override { m_notiListPool.Init(m_notifcation, m_content); }
  void OnClose() override { CloseWebView(); }

 private:
  void OnResponse_GetNotification(Ptr<ServerResponse_GetNotification> reply);
  void OpenNotice(Ptr<ServerData_NotificationList> notice);
  void OnClick_BackBtn();
  void CloseWebView();

  Ref<ScrollView> _list;
  Ref<RectTransform> m_content, m_webViewRect;
  Ref<SceneObject> m_noticeDetail;
  // The first is the template that the pool is set up with; the second is the heading of the
  // detail panel.
  Ref<UIList_Notification> m_notifcation, _detailHeading;

  Qv::LocalObjectPool<UIList_Notification> m_notiListPool;
  // Null while no page is open.
  Ref<WebView> m_nowOpenedWebViewObj;
};
