/*
 * Starts push messaging and two ad networks, runs one rewarded-video request at a time and copies
 * the player's currencies into a static table. An open request is the callback held in m_E_Action:
 * ShowAds stores it, and the end of a video, or the lack of one, either runs it through
 * RewardToUser or drops it. The first network is preferred, and the second steps in when the first
 * has nothing loaded or fails to show. The load callbacks keep m_isAdLoaded and m_hasRewardedAd,
 * on which the next choice rests.
 */
#include "startup/platform/APIManager.h"

#include "base/Text.h"
#include "engine/platform/Device.h"
#include "framework/core/util/ObjectUtils.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/attribution/Attribution.h"
#include "services/push/PushMessaging.h"
#include "services/standin/StandIn.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/StartupDialogs.h"
#include "startup/platform/InAppManager.h"
#include "startup/platform/PlatformManager.h"
#include "ui/hud/tutorial/TutorialManager.h"

using Startup::Print;
using Startup::PrintError;

DEFINE_COMPONENT(APIManager)

static void ReportVideoStart(const std::string& value, const std::string& placement) {
  Attribution::SendEvent("rv_start", {{"value", value}, {"placement", placement}});
  Print("[rv_start] " + value + ", " + placement);
}

void APIManager::OnWake() { Print(Format("Memory size: {0}", Device::SystemMemoryMegabytes())); }

void APIManager::Initialize() {
  Print("[APIManager] Initialize");
  PushMessaging::CheckDependencies({this, &APIManager::OnDependenciesChecked});

  const auto onFirstReady = [this](bool ready) {
    ready ? LoadPlacement() : PrintError("[APIManager] The first ad network did not start");
  };
  // A network that already runs is not started again, and then no video is asked for here; ShowAds
  // does that when m_isAdLoaded is false.
  if (!AdNetwork::First().IsInitialized())
    AdNetwork::First().Initialize(StandIn::Settings().adGameId, m_isTestMode, {this, onFirstReady});
  AdNetwork::Second().Initialize(DefineSymbolsManager::Current().adAppID, false,
                                 {this, [this](bool) { LoadRewardedAd(); }});
}

// Push messages

std::string APIManager::GetLanguage() { return Strings::ToLower(Enums::Name(DefineSymbolsManager::GetMainLanguage())); }

// The value is fixed, so the last part of the push topic does not depend on the server in use.
std::string APIManager::GetServerType() {
  return Strings::ToLower(Enums::Name(DefineSymbolsManager::ServerURLType::LIVE));
}

// IPlatform::Authenticate refuses each sign-in until isAuthServiceReady is set here, so an
// unavailable dependency blocks logins as well as push messages.
void APIManager::OnDependenciesChecked(bool available) {
  if (!available) return;
  PlatformManager::Instance()->isAuthServiceReady = true;

  // Every return to the title comes by here.
  PushMessaging::onTokenReceived.Remove(this, &APIManager::OnTokenReceived);
  // Because the handler was taken off first, it is registered once however often this runs;
  // otherwise one token would be handled several times.
  PushMessaging::onTokenReceived.Add(this, &APIManager::OnTokenReceived);
  PushMessaging::onMessageReceived.Remove(this, &APIManager::OnMessageReceived);
  PushMessaging::onMessageReceived.Add(this, &APIManager::OnMessageReceived);

  // A language named EN and a server named LIVE give "nightwarden-en-live".
  const std::string topic = "nightwarden-" + GetLanguage() + "-" + GetServerType();
  Print("#로그 [APIManager] Subscribing to " + topic);
  PushMessaging::Subscribe(topic);
}

void APIManager::OnTokenReceived(std::string) { Print("#로그 [APIManager] Received a registration token"); }

void APIManager::OnMessageReceived(PushMessaging::Message message) {
  Print("#로그 [APIManager] Received a new message : " + message.text);
  if (!message.from.empty()) Print("#로그 [APIManager] from : " + message.from);
  if (!message.data.empty()) Print("#로그 [APIManager] data :");
  for (const auto& [key, value] : message.data) Print("#로그 [APIManager]  " + key + " :  " + value);
}

// Rewarded videos

void APIManager::SetMask(Ref<SceneObject> mask) {
  if (mask) m_mask = mask;
}

void APIManager::ShowAds(Callback<> action, const std::string& dataTid) {
  // The presence of m_E_Action is the lock. A call that comes while it is held returns here, and
  // its action is dropped, not queued.
  if (m_E_Action) return;
  m_E_Action = std::move(action);

  // Both states are read before any load is requested, because LoadRewardedAd clears
  // m_hasRewardedAd at once and would hide an ad that is ready now.
  const bool firstAvailable = m_isAdLoaded;
  const bool secondAvailable = m_hasRewardedAd && AdNetwork::Second().CanShow();
  if (!firstAvailable) LoadPlacement();
  // Also replaces an ad that was closed early, which could otherwise never be shown again.
  if (!secondAvailable) LoadRewardedAd();

  // This stands after the load requests, so videos are still fetched during ad-free time. The
  // reward is then paid without a video and without an rv_start event.
  if (UserDataManager::Instance()->CheckAdsFreeTime_Done()) return RewardToUser();
  if (!firstAvailable && !secondAvailable) {
    Print("[APIManager] Neither ad network has a video");
    Startup::Tell("UI_Ad_Failed_AllCannotView", nullptr);
    m_E_Action.reset();
    return ReportVideoStart("Ad_Failed_AllCannotView", dataTid);
  }

  firstAvailable ? AdNetwork::First().Show({this, &APIManager::OnFirstNetworkEnded}) : ShowSecondNetwork();
  ReportVideoStart("Success", dataTid);
}

// The request is emptied before its action runs, so the action may itself call ShowAds; with
// m_E_Action still set, that call would be ignored. Without an open request nothing happens.
void APIManager::RewardToUser() {
  if (const auto action = std::exchange(m_E_Action, std::nullopt)) (*action)();
}

void APIManager::LoadPlacement() {
  AdNetwork::First().Load(StandIn::Settings().adPlacementId,
                          {this, [this](bool loaded) {
                             m_isAdLoaded = loaded;
                             if (!loaded) PrintError("[APIManager] The first ad network has no video");
                           }});
}

// Completed pays and Skipped drops the request. Failed keeps m_E_Action in place and hands the
// same request to the second network, which then has to close it.
void APIManager::OnFirstNetworkEnded(AdNetwork::Outcome outcome) {
  Qv::Utils::SafeActive(m_mask, false);
  LoadPlacement();
  switch (outcome) {
    case AdNetwork::Outcome::Completed: return RewardToUser();
    case AdNetwork::Outcome::Skipped: return m_E_Action.reset();
    case AdNetwork::Outcome::Failed:
      PrintError("[APIManager] The first ad network could not show its video");
      return ShowSecondNetwork();
  }
}

void APIManager::LoadRewardedAd() {
  // Cleared until the new load answers, so the ad being replaced is no longer offered.
  m_hasRewardedAd = false;
  AdNetwork::Second().Load(DefineSymbolsManager::Current().adUnitID,
                           {this, [this](bool loaded) { m_hasRewardedAd = loaded; }});
}

void APIManager::ShowSecondNetwork() {
  if (m_hasRewardedAd && AdNetwork::Second().CanShow())
    return AdNetwork::Second().Show({this, &APIManager::OnSecondNetworkEnded});
  // Whichever reason applies, the request must be closed below, or ShowAds would ignore every
  // later call.
  m_hasRewardedAd ? Print("[APIManager] There is no ad to show") : Startup::Tell("UI_Ad_Load_Failed", nullptr);
  m_E_Action.reset();
  LoadRewardedAd();
}

// This network's reward comes with the closing of its ad, however much of it was watched.
void APIManager::OnSecondNetworkEnded(AdNetwork::Outcome outcome) {
  if (outcome == AdNetwork::Outcome::Failed) {
    PrintError("Rewarded ad failed to open full screen content with error : no video");
    Startup::Tell("UI_Ad_Load_Failed", nullptr);
    return m_E_Action.reset();
  }
  if (outcome == AdNetwork::Outcome::Completed) LoadRewardedAd();
  Print("Rewarded ad full screen content closed.");
  RewardToUser();
}

// The player's records

void APIManager::CallMarketReview() {
  constexpr const char* kProperty = "showed_MarketReview";
  // Leaving here records nothing, so a later call can still do it.
  if (!InAppManager::Instanced() || TutorialManager::Instance()->IsProgressingSequence()) return;
  const Ptr<FullUserData> user = UserDataManager::MyUserData();
  // Any stored text counts as done, not just "true".
  if (user->Property() && !user->Property()->GetValue(kProperty).empty()) return;
  user->RequestChangeProperty(kProperty, "true", nullptr);
}

// Without a user the table keeps its earlier values.
void APIManager::ResetMoneyDatas() {
  const Ptr<FullUserData> user = UserDataManager::MyUserData();
  if (!user) return;
  // The cast needs the entries from Gold to GoldDust, 0 to 4, to have the same numbers in
  // eMoneyType. An entry inserted among them in one enum alone would file amounts under the wrong
  // currency.
  for (int type = VMoneyType::Gold; type <= VMoneyType::GoldDust; ++type)
    m_moneyList[type] = user->GetMoney(static_cast<eMoneyType::e>(type));
  m_moneyList[VMoneyType::Food] = user->GetFood();
  m_moneyList[VMoneyType::Cash] = user->GetCash();
  // A player without mileage data leaves this entry as it was.
  if (const auto mileage = user->GachaMileage(); mileage && mileage->character)
    m_moneyList[VMoneyType::GachaMileage] = mileage->character->GetMileageForReward();
  m_moneyList[VMoneyType::FriendshipPoint] = user->GetCurrentFriendshipPoint();
}
