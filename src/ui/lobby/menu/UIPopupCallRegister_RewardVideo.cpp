/*
 * Runs the offer of a reward for a watched video, from button to payout. The waking step fixes the
 * reward and whether videos are offered, and each frame then compares the watched count and the
 * remaining wait with what is drawn. A click leads through a confirmation to the video, then to
 * Claim, which requests the reward and stores the time of the claim. That stored time feeds the
 * cooldown, so both sides must use the same key and clock.
 */
#include "ui/lobby/menu/UIPopupCallRegister_RewardVideo.h"

#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/RewardVideos.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/calls/EventCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/APIManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopupCallRegister_RewardVideo)

using namespace Drawing;

namespace {

const std::string kClaimTimeKey = "PrevRequestRewardVideoTime";
constexpr Color kUsedUpColor{0.5f, 0.5f, 0.5f, 1};
constexpr int kSecondsPerMinute = 60;

int MaxCount() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_REWARD_GET_MAX_COUNT); }

int WatchedCount() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  return me ? me->LastUserData()->GetRewardVideoCount() : 0;
}

/// By the device's clock.
int64_t GetPrvRewardTime() {
  // Zero stands for no claim: no user, no properties, no such entry, or a value that does not
  // parse. Measured from zero, a cooldown is normally long over.
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me || !me->Property()) return 0;
  for (const auto& entry : me->Property()->properties) {
    if (entry->key == kClaimTimeKey) return Strings::Parse<int64_t>(std::string(entry->val)).value_or(0);
  }
  return 0;
}

int64_t SecondsToWait() {
  // Milliseconds become whole seconds, rounded down. With a cooldown of 300 and a claim 100.9
  // seconds ago, 100 are counted and 200 remain.
  const int64_t sinceClaim = (NetworkManager::GetLocalTimeMillis() - GetPrvRewardTime()) / 1000;
  return std::max<int64_t>(0, GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_REWARD_COOLTIME) - sinceClaim);
}

}  // namespace

void UIPopupCallRegister_RewardVideo::Describe(Fields& f) {
  FIELDS(f, m_root, _btn_RewardVideo);
  OPTIONAL_FIELDS(f, _img_On, _img_Off, _eff_On, _mask, _text_CoolTime, _text_Count);
  METHODS(f, OnPopupOpen);
}

void UIPopupCallRegister_RewardVideo::OnWake() {
  SafeActive(_mask, false);
  m_eRewardType = GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_AD_REWARD_TYPE, eCostType::DEFAULT);
  // The reward grows with the videos already watched: a base of 100 and an extra of 20 give 140
  // after two.
  m_nFinalValue = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_REWARD_VALUE) +
                  GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_ADDITIONAL_REWARD_VALUE) * WatchedCount();
  _bIsWeekend = RewardVideos::AreOfferedNow();
}

void UIPopupCallRegister_RewardVideo::OnStart() {
  // Hands over the mask that waking has already hidden.
  APIManager::Instance()->SetMask(_mask);
  SafeActive(m_root, _bIsWeekend);
  _btn_RewardVideo->SetInteractable(_bIsWeekend);
}

void UIPopupCallRegister_RewardVideo::OnFrame() {
  if (!_bIsWeekend) return;
  const int watched = std::min(WatchedCount(), MaxCount());
  const int64_t wait = SecondsToWait();
  // Draws only when a shown value changes. The stored wait starts at -1, which SecondsToWait never
  // returns, so the first frame always draws.
  if (watched == nWatchedCount && wait == _coolTime) return;
  nWatchedCount = watched;
  _coolTime = wait;
  Draw();
}

void UIPopupCallRegister_RewardVideo::Draw() {
  const bool available = nWatchedCount < MaxCount();
  // A wait matters only while views are left; once they are used up, no countdown appears.
  const bool cooling = available && _coolTime > 0;
  SafeSetText(_text_Count, Format("{0} / {1}", nWatchedCount, MaxCount()));
  SafeSetColor(_text_Count, available ? Color::White() : kUsedUpColor);
  // A wait of 125 seconds reads 02:05.
  SafeSetText(_text_CoolTime,
              cooling ? Format("{0:D2}:{1:D2}", _coolTime / kSecondsPerMinute, _coolTime % kSecondsPerMinute) : "");
  SafeActive(_img_On, available);
  SafeActive(_img_Off, !available);
  // During a cooldown the "on" image stays and only the effect goes out.
  SafeActive(_eff_On, available && !cooling);
}

void UIPopupCallRegister_RewardVideo::OnPopupOpen() {
  // Reads the count and the wait afresh instead of trusting the values last drawn.
  if (!_bIsWeekend || SecondsToWait() > 0 || WatchedCount() >= MaxCount()) return;
  if (const auto offer = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) {
    offer->SetRewardMoney("AD_Text_Play_AD", "UI_OK", "UI_Cancel", m_eRewardType, m_nFinalValue,
                          {this, &UIPopupCallRegister_RewardVideo::ShowVideo}, nullptr);
  }
}

void UIPopupCallRegister_RewardVideo::ShowVideo() {
  APIManager::Instance()->SetRewardType(m_eRewardType);
  APIManager::Instance()->ShowAds({this, &UIPopupCallRegister_RewardVideo::Claim}, "");
}

void UIPopupCallRegister_RewardVideo::Claim() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  me->RequestRewardVideo({this, &UIPopupCallRegister_RewardVideo::OnResponseReward});
  ServerData_Property claim;
  // The time is sent without waiting for the reward's reply, so the cooldown does not depend on
  // that reply.
  claim.SetValue(kClaimTimeKey, std::to_string(NetworkManager::GetLocalTimeMillis()));
  me->RequestChangeProperties(claim, nullptr);
}

void UIPopupCallRegister_RewardVideo::OnResponseReward(Ptr<ServerResponse_RewardVideo> reply) {
  if (!reply || !reply->IsSuccess()) return;
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) {
    // Shows the amount from the server's reply, not the one worked out for the offer.
    notice->SetRewardMoney("AD_Text_Get_Reward", m_eRewardType, reply->rewardValue, nullptr);
  }
}
