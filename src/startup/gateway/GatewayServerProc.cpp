/*
 * Fetches the gateway document, turns it into a verdict on version and maintenance, and offers
 * helpers for stores, times and network addresses. CheckVersion raises the fragment's wait flag
 * and starts a routine that reads the live document, compares versions and, for a build above the
 * current version, reads the review document instead. A negative service state then leads to a
 * look-up of the client's own address, which is matched against the tester networks. The outcome
 * gathers in _pResult, which is final only once the wait flag is down again.
 */
#include "startup/gateway/GatewayServerProc.h"

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "base/Text.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/StartupDialogs.h"
#include "startup/title/DownLoadDataFragment.h"

DEFINE_COMPONENT(GatewayServerProc)

namespace {

constexpr size_t kVersionEntries = 2;
constexpr int kAddressBits = 32;

constexpr std::pair<std::string_view, eStoreType::e> kInstallers[] = {
    {"com.android.vending", eStoreType::GooglePlayStore},
    {"com.sec.android.app.samsungapps", eStoreType::GalaxyStore},
    {"Apple Store", eStoreType::AppStore},
    {"com.skt.skaf.A000Z00040", eStoreType::OneStore},
    {"com.kt.olleh.storefront", eStoreType::OneStore},
    {"com.kt.olleh.istore", eStoreType::OneStore},
    {"com.kt.om.ktpackageinstaller", eStoreType::OneStore},
    {"com.android.ktpackageinstaller", eStoreType::OneStore},
    {"com.lguplus.appstore", eStoreType::OneStore},
    {"com.lguplus.installer", eStoreType::OneStore},
    {"android.lgt.appstore", eStoreType::OneStore},
};

/// Without trailing zeros, so that 1.2 equals 1.2.0.
std::vector<int> VersionNumbers(std::string_view version) {
  // Pieces are compared as numbers, not as text, so 1.10 ranks above 1.9.
  std::vector<int> numbers;
  for (const std::string& piece : Strings::Split(version, '.')) {
    const std::optional<int> number = Strings::ParseInt(piece);
    // CheckVersionBounds catches this for the gateway's versions; other callers of CompareVersion
    // must do so themselves.
    if (!number) throw DataError(Format("'{0}' is no version", version));
    numbers.push_back(*number);
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

std::optional<uint32_t> ParseAddress(std::string_view text) {
  const std::vector<std::string> octets = Strings::Split(text, '.');
  if (octets.size() != 4) return std::nullopt;
  uint32_t address = 0;
  for (const std::string& octet : octets) {
    // A piece that is no number becomes -1 and fails the same range test as a number that is too
    // large.
    const int value = Strings::ParseInt(octet).value_or(-1);
    if (value < 0 || value > 255) return std::nullopt;
    // The first octet ends up in the highest byte: 1, 2, 3 and 4 give 0x01020304. IsTester relies
    // on this order to compare leading bits.
    address = address << 8 | value;
  }
  return address;
}

}  // namespace

void GatewayServerProc::CheckVersion(Ref<DownLoadDataFragment> fragment) {
  // Raised before the routine starts, so the fragment can't find the flag down before the check
  // has begun.
  fragment->WaitVersionCheck = true;
  StartRoutine(ProcessCheckVersion(fragment));
}

Routine GatewayServerProc::ProcessCheckVersion(Ref<DownLoadDataFragment> fragment) {
  // Clears what an earlier check left, since the flags and the error below are set only in some
  // cases.
  _pResult = {};
  const std::string configured = DefineSymbolsManager::GetGatewayURL(DefineSymbolsManager::kLive);
  co_await FetchDocument(configured.empty() ? DefineSymbolsManager::ExpandURL(_gatewayURL_Live) : configured);
  // A version that can't be parsed makes the whole document unusable and leads to the error below.
  if (_document && !CheckVersionBounds()) _document.reset();
  // The review document takes the place of the live one for everything below. Its own version
  // bounds are not checked, so the flags keep the values from the live document.
  if (_pResult.bOverVersion) co_await FetchDocument(DefineSymbolsManager::GetGatewayURL(DefineSymbolsManager::kReview));

  if (_document) {
    if (_document->serviceState < 0) co_await CheckMaintenance();
    // The maintenance block is optional and null when the document has none.
    if (_document->maintenanceState) _pResult.message = _document->maintenanceState->message;
    _pResult.storeInfo = _document->storeInfo;
    _pResult.channelList = _document->channelList;
  } else {
    _pResult.error = "Gateway data was not matched";
  }
  // Lowered last, when the result is complete. After a connection error FetchDocument does not
  // return, so the flag stays up.
  fragment->WaitVersionCheck = false;
}

Routine GatewayServerProc::FetchDocument(std::string url) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  request.Send();
  // Always a whole frame, so that a quick server and a slow one give the same run.
  do {
    co_await NextFrame();
  } while (!request.IsDone());
  // Only a connection error stops here. Any other reply goes on to the parser, and one that
  // doesn't fit leaves no document.
  if (request.IsConnectionError()) {
    Startup::PrintError("[GatewayServerProc] " + request.Error());
    Startup::OfferRetry(Startup::RestartFromLogo);
    for (;;) co_await EndOfFrame();  // Either answer leaves the scene.
  }

  try {
    // The document is created anew before it is filled, so no field of the one read before can
    // remain.
    JsonMapping::FromText(request.Text(), _document.emplace(GatewayCollection{}), JsonMapping::kDocuments);
    // CheckVersionBounds takes the last entry without a test of its own, so the count has to be
    // settled here.
    if (_document->version.size() != kVersionEntries) _document.reset();
  } catch (const DataError&) {
    _document.reset();
  }
}

bool GatewayServerProc::CheckVersionBounds() {
  try {
    const VersionData& bounds = _document->version.back();
    // With a minimum of 1.2 and a current version of 1.4, 1.1 is under, 1.3 is neither and 1.5 is
    // over. Both bounds themselves are accepted.
    _pResult.bUnderVersion = CompareVersion(bounds.min) < 0;
    _pResult.bOverVersion = !_pResult.bUnderVersion && CompareVersion(bounds.cur) > 0;
    return true;
  } catch (const DataError&) {
    return false;
  }
}

Routine GatewayServerProc::CheckMaintenance() {
  HttpRequest request =
      HttpRequest::Get(DefineSymbolsManager::ExpandURL(DefineSymbolsManager::Current().addressLookupURL));
  request.Send();
  do {
    co_await NextFrame();
  } while (!request.IsDone());
  // A failed look-up is logged but does not end the check: the address stays empty, matches no
  // network, and the client gets the maintenance verdict.
  if (!request.Error().empty())
    Startup::PrintError("[GatewayServerProc] failed to get my ip address error=" + request.Error());

  const std::string address = request.Error().empty() ? Strings::Trim(request.Text()) : "";
  // An empty list of tester networks also means maintenance, for everyone.
  _pResult.bMaintenance = std::ranges::none_of(_document->testerNetwork,
                                               [&](const std::string& network) { return IsTester(address, network); });
}

int GatewayServerProc::CompareVersion(std::string_view version) {
  // Lists are compared from the left, and one that is the beginning of a longer one is lower: 1.2
  // comes before 1.2.1.
  const auto order = VersionNumbers(Device::ApplicationVersion()) <=> VersionNumbers(version);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool GatewayServerProc::IsTester(std::string_view myIP, std::string_view testerNetwork) {
  const std::vector<std::string> pieces = Strings::Split(testerNetwork, '/');
  // An entry without a prefix length matches nobody; a single address has to be given as /32.
  if (pieces.size() != 2) return false;
  const std::optional<uint32_t> mine = ParseAddress(myIP), network = ParseAddress(pieces[0]);
  // A missing or unreadable length becomes 0, which is refused below. That also keeps the shift
  // under 32 bits, as a shift by the full width is undefined.
  const int prefix = Strings::ParseInt(pieces[1]).value_or(0);
  // The XOR leaves the bits that differ, and the shift drops those outside the prefix. For /24,
  // last octets 7 and 0 leave 7, which shifted by 8 is 0, a match; third octets 114 and 113 leave
  // a 3 after the shift, no match.
  return mine && network && prefix > 0 && prefix <= kAddressBits && (*mine ^ *network) >> (kAddressBits - prefix) == 0;
}

eStoreType::e GatewayServerProc::GetStoreType() { return GetStoreType(Device::installerName); }

eStoreType::e GatewayServerProc::GetStoreType(std::string_view installerName) {
  for (const auto& [installer, store] : kInstallers) {
    // The whole name has to match, including upper and lower case.
    if (installer == installerName) return store;
  }
  return eStoreType::None;
}

std::string GatewayServerProc::GetStoreUrl(const std::vector<StoreInfo>& storeInfo) {
  if (storeInfo.empty()) return {};
  const DefineSymbolsAsset& build = DefineSymbolsManager::Current();
  // An unknown installer gets an address built from the build's own settings, but only if the
  // document lists stores at all.
  if (GetStoreType() == eStoreType::None)
    return Format("{0}?id={1}&hl=ko-KR", build.defaultStoreURL, build.androidLiveIdentifier);
  // The document's store names must equal the enum's names, such as "GalaxyStore", so renaming an
  // enum value breaks this search.
  const auto page = std::ranges::find(storeInfo, Enums::Name(GetStoreType()), &StoreInfo::storeName);
  return page == storeInfo.end() ? "" : page->storeUrl;
}

void GatewayServerProc::OpenStore(const std::string& address) {
  if (!address.empty()) Platform::Get().OpenUrl(address);
}

std::optional<DateTime> GatewayServerProc::ParseDateTime(std::string text) {
  constexpr size_t kSeparator = 8;
  if (text.size() <= kSeparator) return std::nullopt;
  // Drops the ninth character, whatever it is, so that 14 digits in a row remain. The text is
  // taken by value because it is changed here.
  return DateTime::ParseExact(text.erase(kSeparator, 1), "yyyyMMddHHmmss");
}

std::vector<std::string> GatewayServerProc::GetAllIPs(eAddressFamily family, bool includeDetails) {
  std::vector<std::string> lines;
  for (const Device::NetworkAddress& entry : Device::NetworkAddresses()) {
    if (entry.isIPv6 != (family == eAddressFamily::IPv6)) continue;
    const char* kind = entry.isLoopback ? "Loopback" : "Ethernet";
    lines.push_back(includeDetails ? Format("{0}  {1,6}{2,10}", entry.address, entry.interfaceName, kind)
                                   : entry.address);
  }
  return lines;
}

std::string GatewayServerProc::GetIP(eAddressFamily family) {
  // The last address listed is taken, and loopback addresses are not left out.
  const std::vector<std::string> addresses = GetAllIPs(family, false);
  return addresses.empty() ? "" : addresses.back();
}
