#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_UserInfo;

/// The list of friends and of the requests to become one.
class UIPopup_Friend : public Qv::UIPopup {
  COMPONENT(UIPopup_Friend, Qv::UIPopup)

 public:
  void RefreshFriendRequestUserData(const std::string& szUserID, bool bIsFriend) { NOT_YET_BUILT(); }
  /// Binds a recycled row to that entry of the list.
  void SetData(Ref<UIList_UserInfo> pRow, int nIndex) { NOT_YET_BUILT(); }
};
