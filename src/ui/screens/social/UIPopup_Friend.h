#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The list of friends and of the requests to become one.
class UIPopup_Friend : public Qv::UIPopup {
  COMPONENT(UIPopup_Friend, Qv::UIPopup)

 public:
  void RefreshFriendRequestUserData(const std::string& szUserID, bool bIsFriend) { NOT_YET_BUILT(); }
};
