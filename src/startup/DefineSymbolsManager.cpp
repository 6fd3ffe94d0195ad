/*
 * Loads the build's settings on demand and answers questions about addresses and languages from
 * them. Current picks the asset of the current locale, and the address and language getters go
 * through it. Addresses pass through ExpandURL on their way out, so callers never see the
 * "{server}" mark.
 */
#include "startup/DefineSymbolsManager.h"

#include "base/JsonMapping.h"
#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/core/data/PlayerPrefUtils.h"
#include "framework/core/data/ResourceUtils.h"

void DefineSymbolsAsset::Describe(Fields& f) {
  FIELDS(f, AppName, androidLiveIdentifier, usedLanguages);
  FIELDS(f, gatewayDevURL, gatewayQaURL, gatewayLiveURL, gatewayReviewURL);
  FIELDS(f, serverLocalURL, serverDevAdminURL, serverDevURL, serverQaURL, serverReviewURL, serverLiveURL);
  FIELDS(f, assetbundleBaseURL, noticeShortCutURL, addressLookupURL, defaultStoreURL);
  FIELDS(f, attributionAppKey, attributionSecretKey, analyticsKey, analyticsTestKey, adAppID, adUnitID, adTestUnitID);
}

static Ptr<DefineSymbolsAsset> LoadOnce(Ptr<DefineSymbolsAsset>& asset, const char* address) {
  // The reference is the caller's static pointer, so a loaded asset is kept for later calls. While
  // the resource is missing the pointer stays null, and the next call looks again.
  if (!asset && Resources::Exists(address)) JsonMapping::FromJson(Qv::ResourceUtils::LoadSettings(address), asset);
  return asset;
}

Ptr<DefineSymbolsAsset> DefineSymbolsManager::GetDefineSymbolsAsset(AssetLocale locale) {
  static Ptr<DefineSymbolsAsset> defineSymbolsAsset, defineSymbolsGlobalAsset;
  if (locale == AssetLocale::KOREA) return LoadOnce(defineSymbolsAsset, DEFINE_SYMBOLS_ASSET_PATH);
  if (locale == AssetLocale::GLOBAL) return LoadOnce(defineSymbolsGlobalAsset, DEFINE_SYMBOLS_GLOBAL_ASSET_PATH);
  return nullptr;
}

const DefineSymbolsAsset& DefineSymbolsManager::Current() {
  static const DefineSymbolsAsset kEmpty;
  // The reference outlives this local pointer because the cache in GetDefineSymbolsAsset still
  // holds the asset. The empty one is static for the same reason.
  if (const Ptr<DefineSymbolsAsset> asset = GetDefineSymbolsAsset(GetCurrentLocale())) return *asset;
  Log::Error("[DefineSymbolsEditorWindow] Failed to load the define symbols data");
  return kEmpty;
}

std::string DefineSymbolsManager::ExpandURL(std::string_view address) {
  // The server's closing slash is dropped, so "{server}/notice" does not end up with two. An
  // address without the mark comes back unchanged.
  return Strings::Replace(address, "{server}", Strings::TrimEnd(LaunchOptions::Get().serverUrl, "/"));
}

std::string DefineSymbolsManager::GetGatewayURL(int buildLevel) {
  const DefineSymbolsAsset& asset = Current();
  switch (buildLevel) {
    case kDev: return ExpandURL(asset.gatewayDevURL);
    case kQa: return ExpandURL(asset.gatewayQaURL);
    case kLive: return ExpandURL(asset.gatewayLiveURL);
    case kReview: return ExpandURL(asset.gatewayReviewURL);
    // An unknown build level gives an empty address, whereas GetServerURL falls back to the local
    // server.
    default: return {};
  }
}

std::string DefineSymbolsManager::GetServerURL(ServerURLType type) {
  const DefineSymbolsAsset& asset = Current();
  switch (type) {
    case ServerURLType::DEV_ADMIN: return ExpandURL(asset.serverDevAdminURL);
    case ServerURLType::DEV: return ExpandURL(asset.serverDevURL);
    case ServerURLType::QA: return ExpandURL(asset.serverQaURL);
    case ServerURLType::REVIEW: return ExpandURL(asset.serverReviewURL);
    case ServerURLType::LIVE: return ExpandURL(asset.serverLiveURL);
    // LOCAL and INVALID both end here.
    default: return ExpandURL(asset.serverLocalURL);
  }
}

bool DefineSymbolsManager::IsEnableLanguage(SystemLanguage language) {
  return std::ranges::count(Current().usedLanguages, language) > 0;
}

SystemLanguage DefineSymbolsManager::GetMainLanguage() {
  SystemLanguage choice{};
  // The device's language is the default for a missing choice. Either one must be in usedLanguages
  // to be returned; English is returned without that check.
  Qv::PlayerPrefUtils::GetPref("CLG", choice, DeviceLanguage());
  return IsEnableLanguage(choice) ? choice : SystemLanguage::English;
}
