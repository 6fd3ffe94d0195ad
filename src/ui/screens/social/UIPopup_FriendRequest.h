#pragma once

#include "framework/presentation/popup/UIPopup.h"

class UserData;

/// Thanks the player who lent the striker, and offers to become friends.
class UIPopup_FriendRequest : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendRequest, Qv::UIPopup)

  void Init(Ptr<UserData> pUser, bool bShowPresent, bool bShowPoint, bool bPointByForce, const std::string& szTitleKey,
            const std::string& szDesc, const std::string& szButton, Callback<> pOnMainButton);
};
