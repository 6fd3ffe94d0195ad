#pragma once

#include "framework/core/shell/LoadFragments.h"
#include "startup/gateway/GatewayServerProc.h"

/// The gatekeeper of start-up: connection, permissions, maintenance, version, terms, and then the content.
/// Where one of them bars the way it quits or restarts, and never completes.
class DownLoadDataFragment : public Qv::ILoadFrag_Custom {
 public:
  Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) override;

  /// What the player is told during maintenance, as a text or a key.
  static std::string MaintenanceText(const std::vector<GatewayServerProc::GatewayInfoParam>& messages);

  bool WaitVersionCheck = false;
  bool WaitAgreeTerms = false;

 private:
  Routine WaitForInternet();
  Routine CheckPermissions();
  Routine CheckGateway();
  Routine AgreeToTerms();
  Routine FetchContent();

  bool _barred = false;
};
