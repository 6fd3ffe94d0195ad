#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/calls/ClanCalls.h"

class UserData;

/// Another player's profile.
class UIPopup_FriendInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendInfo, Qv::UIPopup)

  void SetUser(Ptr<UserData> pUser, Ptr<ServerData_UserFriendDetail> pDetail) { NOT_YET_BUILT(); }
  void SetUser(Ptr<ServerData_UserFriendDetail> pDetail, int64_t nUid, int nLevel, const std::string& szNickName,
               int nEmpowerType, ClanMemberTypeEnum::e eMyClanPos, Callback<> pOnClosed) {
    NOT_YET_BUILT();
  }
};
