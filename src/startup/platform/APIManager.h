#pragma once

#include <array>

#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "services/ads/AdNetwork.h"

namespace PushMessaging {
struct Message;
}

/// Starts the platform services, subscribes to the game's push topic and shows rewarded videos.
class APIManager : public Qv::SingletonBehaviour<APIManager> {
  COMPONENT(APIManager, Qv::SingletonBehaviour<APIManager>)

  struct VMoneyType {
    enum e { Gold, Special, Token_PVP, RuneDust, GoldDust, Food, Cash, GachaMileage, FriendshipPoint, Max };
  };

  static Ref<APIManager> GetInstace() { return Instance(); }

  void Initialize();

  /// Runs the action once a video has been earned, or at once during ad-free time. Ignored while another is open.
  void ShowAds(Callback<> action, const std::string& dataTid);
  /// What blocks the screen until the first network's video has ended.
  void SetMask(Ref<SceneObject> mask);
  void SetRewardType(eCostType::e type) { m_eRewardType = type; }

  /// Records, once for each player, that the time for a store review has come.
  void CallMarketReview();
  /// Takes a snapshot of the player's currencies.
  static void ResetMoneyDatas();
  static inline std::array<int64_t, VMoneyType::Max> m_moneyList{};

  // The two variable parts of the push topic.
  static std::string GetLanguage();
  static std::string GetServerType();

  // Banners and guide buttons carry addresses, which this build does not open.
  void OpenNotice(const std::string&) {}
  void ShowUrl(const std::string&) {}

  void Describe(Fields& f) override { FIELDS(f, m_isTestMode); }
  void OnWake() override;

 private:
  void OnDependenciesChecked(bool available);
  void OnTokenReceived(std::string token);
  void OnMessageReceived(PushMessaging::Message message);

  void LoadPlacement();
  void OnFirstNetworkEnded(AdNetwork::Outcome outcome);
  void LoadRewardedAd();
  void ShowSecondNetwork();
  void OnSecondNetworkEnded(AdNetwork::Outcome outcome);
  void RewardToUser();

  bool m_isTestMode = false;
  eCostType::e m_eRewardType{};
  Ref<SceneObject> m_mask;
  /// Present while a request is open, even if its caller is gone.
  std::optional<Callback<>> m_E_Action;
  bool m_isAdLoaded = false;
  /// The second network holds an ad, which may have been used up.
  bool m_hasRewardedAd = false;
};
