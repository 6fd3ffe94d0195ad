/*
 * Ties the row's invite button to the callback its owner sets; the button stays off from wake-up
 * until SetInviteButton(true), so set the callback before turning it on.
 */
#include "ui/widgets/raid/UIList_RaidInviteFriendInfo.h"

#include "engine/ui/UI.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_RaidInviteFriendInfo)

void UIList_RaidInviteFriendInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_inviteBtn);
  METHODS(f, OnClick_Invite);
}

void UIList_RaidInviteFriendInfo::OnWake() {
  m_inviteBtn->onClick.Add(this, &UIList_RaidInviteFriendInfo::OnClick_Invite);
  m_inviteBtn->SetInteractable(false);
}

void UIList_RaidInviteFriendInfo::SetInviteButton(bool isOn) { m_inviteBtn->SetInteractable(isOn); }
