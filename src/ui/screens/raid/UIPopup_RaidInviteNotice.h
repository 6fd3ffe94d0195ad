#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "net/IServerResponse.h"

class RectTransform;
class UIElement_RaidInvite;

/// Receives raid invitations and stacks up to three toasts of them, friends' before strangers'. While enabled it asks
/// the server now and then, so that invitations arrive with the reply.
class UIPopup_RaidInviteNotice : public Component {
  COMPONENT(UIPopup_RaidInviteNotice, Component)

  static constexpr int SHOW_LIMITCOUNT = 3;
  static constexpr float INTERVAL_POSY = 150.0f;
  /// Invitations are not heard while one of these is open.
  static constexpr const char* kBusyScreens[] = {"UIPopup_RaidWaitingRoom", "UIPopup_Store_Actor", "UIPopup_Store_Item",
                                                 "UIPopup_Store"};

  void CheckRaidInvite(Records<UserMessage> messages);
  void SetInvite(bool isLastInvite);
  void GetClosedInvite(Ref<UIElement_RaidInvite> invite);
  static bool SortByActivate(const Ref<UIElement_RaidInvite>& a, const Ref<UIElement_RaidInvite>& b);
  void RearrangeInviteList();
  /// Flags written as "True" and "False" read as booleans; a missing one is false and a missing text empty.
  static UserMessageDesc DeserializeUserMessageDesc(const std::string& desc);

  int ShowingCount() const { return m_showingCount; }
  size_t WaitingCount() const { return m_userMessageList.size(); }
  const std::vector<Ref<UIElement_RaidInvite>>& Toasts() const { return m_invitePool; }

  void Describe(Fields& f) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Routine ShowInvites();
  /// The height of the next toast: below those shown.
  float NextY() const;
  int ActiveCount() const;
  void OnInviteSlid(bool moved);

  Ref<UIElement_RaidInvite> m_raidInvite;
  Ref<RectTransform> m_inviteListRoot;
  float m_firstPosY = 0;
  std::vector<Ptr<UserMessage>> m_userMessageList;
  std::deque<Ptr<UserMessage>> m_showInviteQueue;
  /// Clones of the toast; one that has timed out is free for the next invitation.
  std::vector<Ref<UIElement_RaidInvite>> m_invitePool;
  Ref<UIElement_RaidInvite> m_closedInvite;
  float m_time = 0;
  float m_checkTerm = 10;
  int m_showingCount = 0;
  int m_prevShowingCount = 0;
  bool m_isRaidOpend = false;
  bool _isShowing = false;
};
