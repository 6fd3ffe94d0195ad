#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class Button;
class RectTransform;
class SubStageTableData;
class UIList_RaidInviteFriendInfo;

/// The friends whom the master of a raid room may invite: those whose account level opens the stage. Friends invited
/// once stay marked until the waiting room starts the list afresh.
class UIPopup_RaidInviteFriend : public Qv::UIPopup {
  COMPONENT(UIPopup_RaidInviteFriend, Qv::UIPopup)

  using InvitedCallback = Callback<std::vector<int64_t>>;

  void Init(const std::string& raidTid, const Ptr<SubStageTableData>& stage, bool isFirstOpen, std::string desc,
            std::string message, InvitedCallback callback);
  void Refresh();
  void OnClick_AllInviteFriend();
  void FriendInvitedListClear() { m_invitedFriendList.clear(); }
  void AfterInviteCallback(const std::vector<int64_t>& uids) { m_callback(uids); }
  void OnResponseRaidInvite(const Ptr<struct ServerResponse_RaidInvite>& reply);

  int RowCount() const { return m_friendPool.ActivatedCount(); }
  Ref<UIList_RaidInviteFriendInfo> Row(int index) const { return m_friendPool.Item(index); }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void ShowFriends();
  void OnClickInvite(Ref<UIList_RaidInviteFriendInfo> row);
  void Send(const std::vector<int64_t>& uids);
  bool IsInvited(const Ref<UIList_RaidInviteFriendInfo>& row) const;

  Ref<RectTransform> m_friendListContent;
  Ref<UIList_RaidInviteFriendInfo> m_friendInfo;
  Ref<Button> m_allInviteBtn;
  Ref<SceneObject> m_emptyNotice;
  InvitedCallback m_callback;
  Qv::LocalObjectPool<UIList_RaidInviteFriendInfo> m_friendPool;
  /// The nicknames of those invited, since rows are reused for other friends.
  std::vector<std::string> m_invitedFriendList;
  std::string m_desc, m_message;
  int m_requiredLevel = -1;
};
