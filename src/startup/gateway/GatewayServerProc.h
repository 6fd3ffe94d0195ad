#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/scene/Component.h"

#include "player/records/ServiceRecords.h"
#include "startup/eStoreType.h"

class DownLoadDataFragment;

/// Asks the gateway document whether this client may go on: is the service open, and is the version in bounds?
class GatewayServerProc : public Component {
  COMPONENT(GatewayServerProc, Component)

  ENUM(eAddressFamily, IPv4, IPv6);

  struct VersionData {
    std::string platform, min, cur;
    void Describe(Fields& f) { FIELDS(f, platform, min, cur); }
  };

  /// A maintenance message in one language. A time of 0 or less is not given.
  struct GatewayInfoParam {
    int type = 0;
    std::string lan, gatewayMsg, appMsg;
    int64_t startTimeStamp = 0, endTimeStamp = 0;
    void Describe(Fields& f) { FIELDS(f, type, lan, gatewayMsg, appMsg, startTimeStamp, endTimeStamp); }
  };

  struct GatewayMaintenanceStateParam {
    std::vector<GatewayInfoParam> message;
    void Describe(Fields& f) { FIELDS(f, message); }
  };

  struct StoreInfo {
    std::string storeName, storeUrl;
    void Describe(Fields& f) { FIELDS(f, storeName, storeUrl); }
  };

  /// The document lists channels as the game server does, without the player's profile.
  using ChannelList = ServerData_ChannelList;

  struct GatewayCollection {
    /// Below 0 the service is closed.
    int serviceState = 0;
    std::vector<std::string> testerNetwork;
    /// Exactly two; this client reads the second.
    std::vector<VersionData> version;
    Ptr<GatewayMaintenanceStateParam> maintenanceState;
    std::vector<StoreInfo> storeInfo;
    std::vector<ChannelList> channelList;
    void Describe(Fields& f) {
      FIELDS(f, serviceState, testerNetwork, version, maintenanceState, storeInfo, channelList);
    }
  };

  struct Result {
    bool bMaintenance = false;
    bool bUnderVersion = false;
    /// This build is under store review, and the review document was read.
    bool bOverVersion = false;
    /// Not empty when the document could not be used.
    std::string error;
    std::vector<GatewayInfoParam> message;
    std::vector<StoreInfo> storeInfo;
    std::vector<ChannelList> channelList;
  };

  /// Holds the fragment until the verdict is final. Without a connection it never is: the player retries or quits.
  void CheckVersion(Ref<DownLoadDataFragment> fragment);
  const Result& pResult() const { return _pResult; }

  /// -1, 0 or 1 as the application's version is lower, equal or higher. Throws `DataError` for a malformed one.
  static int CompareVersion(std::string_view version);
  /// Whether an IPv4 address lies in a network such as "203.0.113.0/24".
  static bool IsTester(std::string_view myIP, std::string_view testerNetwork);

  static eStoreType::e GetStoreType();
  static eStoreType::e GetStoreType(std::string_view installerName);
  static std::string GetStoreUrl(const std::vector<StoreInfo>& storeInfo);
  static void OpenStore(const std::string& address);

  /// "yyyyMMdd", any one character, "HHmmss".
  static std::optional<DateTime> ParseDateTime(std::string text);
  static std::vector<std::string> GetAllIPs(eAddressFamily family, bool includeDetails);
  static std::string GetIP(eAddressFamily family);

  void Describe(Fields& f) override { FIELDS(f, _gatewayURL_Live); }

 private:
  Routine ProcessCheckVersion(Ref<DownLoadDataFragment> fragment);
  Routine FetchDocument(std::string url);
  Routine CheckMaintenance();
  bool CheckVersionBounds();

  /// For a build whose configuration names no gateway.
  std::string _gatewayURL_Live = "{server}/live/gateway/Gateway.json";
  std::optional<GatewayCollection> _document;
  Result _pResult;
};
