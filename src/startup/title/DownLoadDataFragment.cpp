/*
 * Walks start-up through its gates one after another, each a routine that waits frame by frame for
 * an answer. A gate that turns the player away sets _barred and arranges the quit or restart
 * itself, so Load_Internal just stops and onComplete never runs. The order matters: the options
 * must exist before the agreement is checked, and content is fetched only after the gates have
 * passed.
 */
#include "startup/title/DownLoadDataFragment.h"

#include "base/Format.h"
#include "engine/platform/Device.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/NetworkManager.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/GameInitializer.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginManager.h"
#include "startup/patch/DownLoadProc.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/PermissionManager.h"
#include "startup/title/UIPopup_Terms.h"

namespace {

constexpr float kPauseAroundConfirmation = 1;

std::string LocalTimeText(int64_t stamp) {
  return NetworkManager::TimeStampToClientUTC(stamp).ToLocalTime().ToString("yyyy.MM.dd HH : mm");
}

bool HasAgreed() { return OptionManager::State()->agree_Clause && OptionManager::State()->agree_Policy; }

}  // namespace

Routine DownLoadDataFragment::Load_Internal(Callback<float> onProc, Callback<> onComplete) {
  co_await WaitForInternet();
  co_await CheckPermissions();
  if (_barred) co_return;
  co_await CheckGateway();
  if (_barred) co_return;

  APIManager::Instance()->Initialize();
  OptionManager::CreateInstance();
  if (!HasAgreed()) co_await AgreeToTerms();
  if (_barred) co_return;
  GameLoginManager::Instance()->Init();
  co_await NextFrame();

  co_await FetchContent();
  onComplete();
}

Routine DownLoadDataFragment::WaitForInternet() {
  while (!Device::isInternetReachable) {
    // Shared with the callback, so it stays valid whichever of the two ends first. Each round
    // makes a new flag, and the connection is tested again after the retry.
    const Ptr<bool> retry = New<bool>(false);
    Startup::OfferRetry([retry] { *retry = true; });
    while (!*retry) co_await EndOfFrame();
  }
}

Routine DownLoadDataFragment::CheckPermissions() {
  // Empty means no answer yet, which a plain bool could not tell from a refusal.
  const auto granted = New<std::optional<bool>>();
  PermissionManager::Instance()->CheckPermissions([granted](bool answer) { *granted = answer; });
  while (!granted->has_value()) co_await EndOfFrame();
  if (**granted) co_return;
  _barred = true;
  Qv::QvUIManager::CloseAllPopup();
  Startup::RestartFromLogo();
}

Routine DownLoadDataFragment::CheckGateway() {
  const Ref<GatewayServerProc> gateway = GameInitializer::Instanced()->GatewayServer();
  // The loop below waits only if WaitVersionCheck is already set when this call returns; it starts
  // out false.
  gateway->CheckVersion(this);
  while (WaitVersionCheck) co_await EndOfFrame();

  const GatewayServerProc::Result verdict = gateway->pResult();
  // The first match wins: an outdated client during maintenance gets the maintenance notice and is
  // not sent to the store.
  if (!verdict.error.empty()) {
    Startup::PrintError("[GameInitializer] DownLoadDataFragment - Version Error : " + verdict.error);
  } else if (verdict.bMaintenance) {
    _barred = true;
    Startup::Tell(MaintenanceText(verdict.message), Startup::Quit);
  } else if (verdict.bUnderVersion) {
    _barred = true;
    // Waited for, unlike the maintenance notice, because the store must open after this is closed
    // and before the game quits.
    co_await Startup::TellAndWait("GameErr_Text_Game_Client_Version");
    GatewayServerProc::OpenStore(GatewayServerProc::GetStoreUrl(verdict.storeInfo));
    Startup::Quit();
  } else if (verdict.bOverVersion) {
    GameInitializer::Instanced()->Download()->IsReviewServer = true;
    NetworkManager::Instance()->_bReviewServer = true;
  }
}

std::string DownLoadDataFragment::MaintenanceText(const std::vector<GatewayServerProc::GatewayInfoParam>& messages) {
  // Takes the first message in the main language that has a text. An end without a start is
  // ignored, and a start alone shows no range. If none fits, the result is a key instead of a
  // text.
  for (const GatewayServerProc::GatewayInfoParam& message : messages) {
    if (message.lan != Enums::Name(DefineSymbolsManager::GetMainLanguage()) || message.gatewayMsg.empty()) continue;
    std::string window = message.startTimeStamp > 0 ? LocalTimeText(message.startTimeStamp) : "";
    if (message.startTimeStamp > 0 && message.endTimeStamp > 0) window += " ~ " + LocalTimeText(message.endTimeStamp);
    return message.gatewayMsg + " \n\n " + window;
  }
  return "Unauthorized_Fail_ServerCheck";
}

Routine DownLoadDataFragment::AgreeToTerms() {
  // Raised before the popup gets this fragment, since raising it afterwards could overwrite an
  // answer and leave the loop waiting.
  WaitAgreeTerms = true;
  Qv::QvUIManager::OpenPopup<UIPopup_Terms>()->OnOpen(true, this);
  while (WaitAgreeTerms) co_await EndOfFrame();
  if (!HasAgreed()) {
    _barred = true;
    co_return Startup::Quit();
  }
  OptionManager::Instance()->SaveData();

  co_await Seconds(kPauseAroundConfirmation);
  const bool withNightPush = OptionManager::State()->pushOnOffType == ePushOnOffType::AllTimeAll;
  const std::string confirmation = withNightPush
                                       ? Qv::QvLocaleTable::GetLocalstring("Game_Start_Game_Agree_Result_With_Push")
                                       : Qv::QvLocaleTable::GetLocalstring("Game_Start_Game_Agree_Result");
  co_await Startup::TellAndWait(confirmation + "\n" + Qv::TimeUtils::GetTimeNowString());
  co_await Seconds(kPauseAroundConfirmation);
}

Routine DownLoadDataFragment::FetchContent() {
  // Completion waits for the download to be accepted and then for an intro movie that is still
  // playing.
  const Ref<DownLoadProc> download = GameInitializer::Instanced()->Download();
  download->DownloadVersionFile();
  while (!download->FileDownloadAccept) co_await EndOfFrame();
  co_await NextFrame();
  while (download->IsPlayingIntroMovie) co_await EndOfFrame();
}
