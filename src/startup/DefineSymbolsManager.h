#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "engine/platform/SystemLanguage.h"

/// The build's identity, languages, addresses and service keys: content/settings/DefineSymbolsAsset.json. In an
/// address, "{server}" stands for the one given with --server, or that of the local server.
struct DefineSymbolsAsset {
  std::string AppName;
  std::string androidLiveIdentifier;
  std::vector<SystemLanguage> usedLanguages;

  std::string gatewayDevURL, gatewayQaURL, gatewayLiveURL, gatewayReviewURL;
  std::string serverLocalURL, serverDevAdminURL, serverDevURL, serverQaURL, serverReviewURL, serverLiveURL;
  std::string assetbundleBaseURL, noticeShortCutURL;
  /// Answers with the caller's public address, and is asked only during maintenance.
  std::string addressLookupURL;
  /// The store page for an installation that came from no known store.
  std::string defaultStoreURL;

  std::string attributionAppKey, attributionSecretKey, analyticsKey, analyticsTestKey;
  std::string adAppID, adUnitID, adTestUnitID;

  void Describe(Fields& f);
};

/// Reads the build configuration. Without it, every answer is empty after an error line.
class DefineSymbolsManager {
 public:
  ENUM(AssetLocale, GLOBAL, KOREA, INVALID);
  ENUM(ServerURLType, LOCAL, DEV_ADMIN, DEV, QA, REVIEW, LIVE, INVALID);
  enum BuildLevel { kDev, kQa, kLive, kReview };

  static constexpr const char* DEFINE_SYMBOLS_ASSET_PATH = "Settings/DefineSymbolsAsset";
  static constexpr const char* DEFINE_SYMBOLS_GLOBAL_ASSET_PATH = "Settings/DefineSymbolsGlobalAsset";

  static Ptr<DefineSymbolsAsset> GetDefineSymbolsAsset(AssetLocale locale);
  static constexpr AssetLocale GetCurrentLocale() { return AssetLocale::KOREA; }
  /// The current locale's asset.
  static const DefineSymbolsAsset& Current();

  static std::string GetGatewayURL(int buildLevel);
  static std::string GetServerURL(ServerURLType type);
  static std::string GetAssetbundleBaseURL() { return ExpandURL(Current().assetbundleBaseURL); }
  static std::string GetNoticeShortCurURL() { return ExpandURL(Current().noticeShortCutURL); }
  static std::string ExpandURL(std::string_view address);

  static bool IsEnableLanguage(SystemLanguage language);
  static std::vector<SystemLanguage> GetEnableLanguages() { return Current().usedLanguages; }
  /// The saved choice, or without one the device's language, if the build offers it; otherwise English.
  static SystemLanguage GetMainLanguage();
};
