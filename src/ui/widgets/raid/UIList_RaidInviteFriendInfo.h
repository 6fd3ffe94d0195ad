#pragma once

#include "ui/widgets/social/UIList_UserInfo.h"

/// A friend in the raid's friend invitation, with a button that invites them.
class UIList_RaidInviteFriendInfo : public UIList_UserInfo {
  COMPONENT(UIList_RaidInviteFriendInfo, UIList_UserInfo)

  void SetInviteButton(bool isOn);
  void SetCallback(Callback<Ref<UIList_RaidInviteFriendInfo>> callback) { m_callback = std::move(callback); }
  void OnClick_Invite() { m_callback(this); }

  void Describe(Fields& f) override;
  /// Takes the place of the base row's wake-up: the row's own buttons stay without handlers.
  void OnWake() override;

 private:
  Ref<Button> m_inviteBtn;
  Callback<Ref<UIList_RaidInviteFriendInfo>> m_callback;
};
