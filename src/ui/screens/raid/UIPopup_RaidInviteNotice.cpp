/*
 * Turns incoming raid invitations into a stack of at most SHOW_LIMITCOUNT toasts. CheckRaidInvite
 * collects the messages and starts ShowInvites, which calls SetInvite at intervals to move one
 * message at a time into a free toast of the pool. A closing toast only lowers m_showingCount;
 * OnFrame notices the drop against m_prevShowingCount and calls RearrangeInviteList, which closes
 * the gap and lets the next message in. OnFrame also sends the periodic request to the server.
 */
#include "ui/screens/raid/UIPopup_RaidInviteNotice.h"

#include "base/Json.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/data/JSONUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "startup/OptionManager.h"
#include "startup/OptionState.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/widgets/raid/UIElement_RaidInvite.h"

using namespace Qv;
using Qv::Utils::SafeActive;

DEFINE_COMPONENT(UIPopup_RaidInviteNotice)

namespace {

constexpr float kShowPause = 0.3f;

bool IsFriendInvitation(const Ptr<UserMessage>& message) {
  return message && UIPopup_RaidInviteNotice::DeserializeUserMessageDesc(message->desc).isFriend;
}

}  // namespace

void UIPopup_RaidInviteNotice::Describe(Fields& f) {
  FIELDS(f, m_raidInvite, m_inviteListRoot);
  OPTIONAL_FIELDS(f, m_firstPosY, m_isRaidOpend);
}

UserMessageDesc UIPopup_RaidInviteNotice::DeserializeUserMessageDesc(const std::string& desc) {
  // Declared outside the try block, so fields read before an error keep their values and the rest
  // keep their defaults.
  UserMessageDesc read;
  try {
    const Json node = Json::Parse(desc);
    JSONUtils::GetValue(node, "isFriend", read.isFriend);
    JSONUtils::GetValue(node, "content", read.content);
    JSONUtils::GetValue(node, "stageTid", read.stageTid);
    JSONUtils::GetValue(node, "masterNickname", read.masterNickname);
    JSONUtils::GetValue(node, "isRandomMatching", read.isRandomMatching);
    JSONUtils::GetValue(node, "roomCode", read.roomCode);
  } catch (const JsonError&) {
    // Another player wrote it: what cannot be read is an invitation to nowhere.
  }
  return read;
}

void UIPopup_RaidInviteNotice::OnStart() {
  // This toast is the template that SetInvite clones, so it stays hidden itself.
  SafeActive(m_raidInvite, false);
  m_userMessageList.clear();
  m_showInviteQueue.clear();
  m_checkTerm = GameTable_EnvVars::GetVarFloat(eGameEnvVar::RAID_INVITE_CHECK_TERM);
}

void UIPopup_RaidInviteNotice::OnEnable() {
  FullUserData::onRaidInviteUpdated.Add(this, &UIPopup_RaidInviteNotice::CheckRaidInvite);
}

void UIPopup_RaidInviteNotice::OnDisable() { FullUserData::onRaidInviteUpdated.RemoveAll(this); }

void UIPopup_RaidInviteNotice::OnFrame() {
  // Runs ahead of the checks below, so a gap is closed even when no request is due.
  if (m_showingCount < m_prevShowingCount) RearrangeInviteList();
  m_time += Time::Delta();
  if (m_time <= m_checkTerm || !m_isRaidOpend) return;
  if (!TutorialManager::IsCompleteSequence(eTutorialSequence::QuestGuide) || TutorialManager::IsProgressingSequence())
    return;
  // Reset before the screens are checked: a busy screen costs a whole further term, whereas an
  // unfinished tutorial, checked above, is tried again on the next frame.
  m_time = 0;
  for (const char* screen : kBusyScreens) {
    if (QvUIManager::IsOpened(screen)) return;
  }
  if (OptionManager::State()->currentChannelID.empty()) return;
  ServerCall(New<ServerRequest_SyncTime>())
      .WithIndicator(false)
      .OnSuccess(
          this,
          [](const Ptr<ServerResponse_SyncTime>& reply) { NetworkManager::SyncronizeServerTime(reply->serverTime); })
      .Send();
}

void UIPopup_RaidInviteNotice::CheckRaidInvite(Records<UserMessage> messages) {
  if (QvUIManager::IsOpened("UIPopup_RaidWaitingRoom")) return;
  // Invitations have just arrived, so the wait for the next request starts over.
  m_time = 0;
  for (const Ptr<UserMessage>& message : messages) {
    if (message) m_userMessageList.push_back(message);
  }
  // One routine at a time: messages that come while it runs are picked up by its loop.
  if (!std::exchange(_isShowing, true)) StartRoutine(ShowInvites());
}

Routine UIPopup_RaidInviteNotice::ShowInvites() {
  while (!m_userMessageList.empty()) {
    SetInvite(false);
    co_await Seconds(kShowPause);
    // Three shown: the rest waits for a toast to close.
    if (m_showingCount >= SHOW_LIMITCOUNT) break;
  }
  _isShowing = false;
}

int UIPopup_RaidInviteNotice::ActiveCount() const {
  return static_cast<int>(
      std::ranges::count_if(m_invitePool, [](const auto& toast) { return toast && !toast->CheckTimeOut(); }));
}

float UIPopup_RaidInviteNotice::NextY() const {
  // With m_firstPosY at 0 and two toasts active, the next one goes to -300.
  return m_firstPosY - static_cast<float>(ActiveCount()) * INTERVAL_POSY;
}

void UIPopup_RaidInviteNotice::SetInvite(bool /*isLastInvite*/) {
  if (m_showingCount >= SHOW_LIMITCOUNT) return;
  if (!m_userMessageList.empty()) {
    // The first friend's message in the list goes ahead of older ones from strangers; without one,
    // the oldest is taken.
    auto chosen = std::ranges::find_if(m_userMessageList, IsFriendInvitation);
    if (chosen == m_userMessageList.end()) chosen = m_userMessageList.begin();
    m_showInviteQueue.push_back(*chosen);
    m_userMessageList.erase(chosen);
  }
  if (!m_showInviteQueue.empty()) ++m_showingCount;
  // The pool grows only when more toasts are due than it has ever held; otherwise a timed-out one
  // is reused.
  while (std::ssize(m_invitePool) < m_showingCount) {
    const Ref<UIElement_RaidInvite> clone = Utils::Instantiate(m_raidInvite);
    if (!clone) break;
    clone->Object()->SetParent(m_inviteListRoot->Object(), false);
    m_invitePool.push_back(clone);
  }
  for (const Ref<UIElement_RaidInvite>& toast : m_invitePool) {
    if (m_showInviteQueue.empty()) break;
    if (!toast || !toast->CheckTimeOut()) continue;
    const Ptr<UserMessage> message = m_showInviteQueue.front();
    m_showInviteQueue.pop_front();
    const UserMessageDesc desc = DeserializeUserMessageDesc(message->desc);
    const Ref<RectTransform> rect = toast->GetComponent<RectTransform>();
    // NextY has to be read before Init, while this toast still counts as timed out; counted as
    // active, it would be placed one step too low.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, NextY()});
    toast->Object()->SetActive(true);
    toast->Init(desc.content, desc.stageTid, desc.masterNickname, message->arg1, desc.isRandomMatching,
                {this, &UIPopup_RaidInviteNotice::GetClosedInvite});
  }
  // Brings both counts level, so that OnFrame reacts only to a toast that closes after this.
  m_prevShowingCount = m_showingCount;
}

void UIPopup_RaidInviteNotice::GetClosedInvite(Ref<UIElement_RaidInvite> invite) {
  m_closedInvite = invite;
  // Nothing moves yet; the lower count makes the next OnFrame rearrange the stack.
  --m_showingCount;
}

bool UIPopup_RaidInviteNotice::SortByActivate(const Ref<UIElement_RaidInvite>& a, const Ref<UIElement_RaidInvite>& b) {
  const bool activeA = a && !a->CheckTimeOut(), activeB = b && !b->CheckTimeOut();
  return activeA && !activeB;
}

void UIPopup_RaidInviteNotice::RearrangeInviteList() {
  // The toasts below the one that closed move up into its place; when it was the lowest, the next one comes at once.
  const Ref<RectTransform> closed = m_closedInvite ? m_closedInvite->GetComponent<RectTransform>() : nullptr;
  const float closedY = closed ? closed->AnchoredPosition().y : m_firstPosY;
  bool anyMoved = false;
  for (const Ref<UIElement_RaidInvite>& toast : m_invitePool) {
    // If the toast at -150 closed, the one at 0 is passed over and the one at -300 is moved.
    if (!toast || toast->CheckTimeOut() || toast->GetComponent<RectTransform>()->AnchoredPosition().y >= closedY)
      continue;
    anyMoved = true;
    toast->Rearrange(INTERVAL_POSY, {this, &UIPopup_RaidInviteNotice::OnInviteSlid});
  }
  if (!anyMoved) SetInvite(true);
  m_prevShowingCount = m_showingCount;
}

void UIPopup_RaidInviteNotice::OnInviteSlid(bool moved) {
  // Each moving toast gets this callback, so it can come more than once for one gap; SetInvite's
  // limit keeps a surplus call from adding a fourth toast.
  if (moved && !m_userMessageList.empty()) SetInvite(false);
}
