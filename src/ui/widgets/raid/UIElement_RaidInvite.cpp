/*
 * Runs one raid invitation toast from its appearance to its end. `Init` fills it and starts the
 * slide-in, `OnFrame` runs the clock down, and `TimeOut` is the common exit for the clock, the
 * close button and both outcomes of a join. `m_timeOut` tells whether the toast is free, and
 * `_joining` holds the clock while a join is under way.
 */
#include "ui/widgets/raid/UIElement_RaidInvite.h"

#include <algorithm>
#include <cmath>

#include "battle/modes/raid/RaidLobbyRealtimeNetwork.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/eServerResult.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/raid/UIpopup_RoomCodeJoin.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIElement_RaidInvite)

void UIElement_RaidInvite::Describe(Fields& f) {
  FIELDS(f, m_raidName, m_inviter, m_remainTimeImg, m_accept, m_close);
  OPTIONAL_FIELDS(f, m_startPosX, m_endPosX, m_speed);
  METHODS(f, OnClick_Accept, OnClick_Close);
}

void UIElement_RaidInvite::OnWake() {
  m_accept->onClick.Add(this, &UIElement_RaidInvite::OnClick_Accept);
  m_close->onClick.Add(this, &UIElement_RaidInvite::OnClick_Close);
  // Together with a remaining time of zero this keeps `OnFrame` idle until the first `Init`.
  m_timeOut = true;
}

void UIElement_RaidInvite::Init(const std::string& szRaidTid, const std::string& szStageTid,
                                const std::string& szInviter, const std::string& szRoomCode, bool bIsRandomMatching,
                                CloseCallback closeCallback) {
  m_raidTid = szRaidTid;
  m_stageTid = szStageTid;
  m_isRandomMatching = bIsRandomMatching;
  m_roodCode = szRoomCode;
  m_closeCallback = std::move(closeCallback);
  const Ptr<SubStageTableData> stage = GameTable_Stage::Instance()->FindRaidSubStage(szStageTid);
  SafeSetText(m_raidName, stage ? Localised(stage->stageName) : std::string());
  SafeSetText(m_inviter, szInviter);
  m_remainTime = TIMER;
  // Taken from this moment, so that no second invitation lands on it in the same frame.
  m_timeOut = false;
  SafeSetImageFill(m_remainTimeImg, 1);
  // A toast can be filled again while its last slide still runs; two slides would both write its x
  // position.
  m_tweenCor.Stop();
  m_tweenCor = StartRoutine(ShowTween());
}

void UIElement_RaidInvite::OnFrame() {
  // An accepted invitation closes with the join's outcome, not with its clock.
  if (_joining) return;
  if (m_remainTime > 0) {
    m_timeOut = false;
    m_remainTime -= Time::Delta();
    // The last step can take the time below zero, hence the clamp. With 4 of 10 seconds left the
    // image is filled to 0.4. The toast closes on the frame after the time has run out.
    SafeSetImageFill(m_remainTimeImg, std::max(m_remainTime, 0.0f) / TIMER);
  } else if (!m_timeOut) {
    TimeOut();
  }
}

void UIElement_RaidInvite::TimeOut() {
  _joining = false;
  // The state is settled before the callback, so the host already finds the toast hidden and
  // `CheckTimeOut` true.
  m_timeOut = true;
  m_remainTime = 0;
  Object()->SetActive(false);
  m_closeCallback(this);
}

void UIElement_RaidInvite::OnClick_Accept() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The check shows its own notice when the bags are full.
  if (!me || me->CheckInventoryAffort(true, true, true, 0, 0) != eServerResult::OK_Success) return;
  QvUIManager::CloseAllPopup();
  // Only a well-formed code stops the clock; with any other the toast still runs out by itself.
  // The flag is set before the join because `TimeOut` clears it: set afterwards, it would stay on
  // if the join called back at once.
  _joining = UIpopup_RoomCodeJoin::CheckRoomCodeFormat(m_roodCode);
  RaidLobbyRealtimeNetwork::CodeJoin(Object(), m_roodCode, m_isRandomMatching, m_raidTid, m_stageTid,
                                     {this, &UIElement_RaidInvite::TimeOut}, {this, &UIElement_RaidInvite::TimeOut});
}

float UIElement_RaidInvite::PosX() const { return GetComponent<RectTransform>()->AnchoredPosition().x; }
float UIElement_RaidInvite::PosY() const { return GetComponent<RectTransform>()->AnchoredPosition().y; }
void UIElement_RaidInvite::SetPos(float x, float y) { GetComponent<RectTransform>()->SetAnchoredPosition({x, y}); }

Routine UIElement_RaidInvite::ShowTween() {
  const float span = m_endPosX - m_startPosX;
  SetPos(m_startPosX, PosY());
  for (float t = 0;;) {
    co_await EndOfFrame();
    t += Time::Delta() * m_speed;
    // Quadratic, so the slide gathers speed: over a span of 100 at speed 1, t = 5 gives 0.25 and t
    // = 10 the full way. The clamp makes the last step land exactly on the end.
    const float f = span == 0 ? 1 : std::clamp(t * t / span, 0.0f, 1.0f);
    // Writes x and passes the current y through, while `RearrangeTween` does the reverse, so both
    // can run at once.
    SetPos(m_startPosX + span * f, PosY());
    if (f >= 1) co_return;
  }
}

void UIElement_RaidInvite::Rearrange(float pIntervalPosY, Callback<bool> onDone) {
  m_rearrangeCor.Stop();
  m_rearrangeCor = StartRoutine(RearrangeTween(pIntervalPosY, std::move(onDone)));
}

Routine UIElement_RaidInvite::RearrangeTween(float pIntervalPosY, Callback<bool> onDone) {
  const float startY = PosY(), endY = startY + pIntervalPosY;
  // The toast has to stay below y = 0. From -250 an interval of 100 leads to -150 and is allowed;
  // from -100 it would reach 0, so the toast stays put and the callback gets false.
  if (endY >= 0) {
    onDone(false);
    co_return;
  }
  const float span = std::abs(endY - startY);
  for (float t = 0;;) {
    co_await EndOfFrame();
    t += Time::Delta() * m_speed;
    const float f = span == 0 ? 1 : std::min(1.0f, t * t / span);
    SetPos(PosX(), startY + (endY - startY) * f);
    if (f >= 1) break;
  }
  // Reports one frame after the last step, not in the same frame as the final position is set.
  co_await EndOfFrame();
  onDone(true);
}
