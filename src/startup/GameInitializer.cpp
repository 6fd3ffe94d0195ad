/*
 * Runs the title screen, from waking up to the press that starts the game. OnWake registers the
 * load fragments, connects the static callbacks of the download and the login, and then calls
 * GameStart. The download callbacks decide whether the player must be asked about a patch and pass
 * its progress to a mini game, and the login callback marks the login as ended.
 * AfterSereverSelecte then replaces the loading display with the start button. Steps report
 * through flags such as AssetBundleInitialized and m_isLoginProcessEnd rather than through return
 * values.
 */
#include "startup/GameInitializer.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "engine/platform/Device.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasWarmUp.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "net/NetworkManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/DriverPreparation.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginProc.h"
#include "startup/login/UIpopup_ChannelChoose.h"
#include "startup/patch/DownLoadProc.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/LocalPushManager.h"
#include "startup/platform/PlatformManager.h"
#include "startup/title/DownLoadDataFragment.h"
#include "startup/title/LoadFragments.h"
#include "startup/title/TitleWidgets.h"
#include "ui/lobby/system/UIPopup_MiniGame.h"

using Qv::Utils::SafeActive;
using Startup::Print;

DEFINE_COMPONENT(GameInitializer)

static constexpr int kBytesPerMebibyte = 1 << 20;

void GameInitializer::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _gameDefine, _gatewayServerProc, _downloadProc, _gameLoginProc, _sceneChangeButton, _loadingIndicatorRoot,
         _loadingSliderRoot, _loadSlider, _fadeMaskTime, _text_buildInfo, _text_version, m_creditLine,
         m_directingParticle, m_currentServer, m_currentServerText, m_useSpineTitle, m_spineList, m_delayTime,
         m_showSpeed, m_startAlpha, m_endAlpha);
  OPTIONAL_FIELDS(f, _fadeMask, m_logoutBtn, m_gameTitleImageObj, m_gameLogoRoot, m_gameTitleSpineObj,
                  m_titleCanvasGroup);
  METHODS(f, GameStart, OnClickSceneChange, OnClick_ServerSelect, OnClick_Logout);
}

bool GameInitializer::IsPlayingIntroMovie() { return _instance && _instance->_downloadProc->IsPlayingIntroMovie; }

void GameInitializer::log(std::string_view logstr) { Print(logstr); }

void GameInitializer::OnWake() {
  _instance = this;
  _gameDefine->ActivateThisDefine();
  // A change of language in the options stays on this title until the next one has loaded.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &GameInitializer::OnLanguageChanged);

  // The run begins with a wait, so the fragments added after the base's are in time.
  RegistLoadFragments(New<CustomLocaleLoadFragment>());
  // The custom locale fragment is registered before this call and so precedes those of the base.
  // The download, game and user data fragments follow in that order.
  Base::OnWake();
  RegistLoadFragments(New<DownLoadDataFragment>());
  RegistLoadFragments(New<GameLoadFragment>());
  RegistLoadFragments(New<GameUserDataFragment>());
  PostRegistLoadFrags();

  SetTitle();
  _text_buildInfo->SetText("");
  _text_version->SetText("v" + Device::ApplicationVersion());
  OnChangeLoadProgress(0);
  SafeActive(std::array{_loadingSliderRoot, _loadingIndicatorRoot}, true);
  SafeActive(_sceneChangeButton, false);
  SafeActive(_downloadProc, true);
  // The progress display stays hidden until OnDownloadVersionComplete knows whether there is
  // something to ask about.
  _downloadProc->ShowProgress(false);

  LocalPushManager::CreateInstance();
  // These callbacks are static and are assigned rather than added to, so handlers left by an
  // earlier title are replaced. They are in place before GameStart, so no result can arrive
  // unheard.
  GameLoginProc::onGameLoginComplete = {this, &GameInitializer::OnGameLoginComplete};
  DownLoadProc::onDownloadVersionComplete = {this, &GameInitializer::OnDownloadVersionComplete};
  DownLoadProc::onDownloadGameFileComplete = {this, &GameInitializer::OnDownloadGameFileComplete};
  DownLoadProc::onDownloadGameFileProgressChanged = {this, &GameInitializer::OnDownloadGameFileProgressChanged};

  // Nothing of an earlier visit may be sent or stay on screen.
  IServerOperation::ServerOperationQueue::RegistedOperationClear();
  Qv::QvUIManager::CloseAllPopup();
  GameStart();
  StartRoutine(WarmUpCanvasesAhead());
}

// The lobby needs the processors more than the driver's preparation does. The first battle's loading keeps one of them
// busy and draws nothing until its warm-ups, which find in the driver's cache what the preparation compiled meanwhile
// on the other, so that battle ends it there, unless it is past what nearly every level draws.
void GameInitializer::OnDestroy() {
  const Ref<GameManager> game = GameManager::Instanced();
  const bool firstBattle = game && game->RuleType() == eGameRuleType::Scenario;
  // Without a GameManager there is no first battle to wait for, so the preparation is stopped then
  // as well.
  if (!firstBattle || !DriverPreparation::PreparingWhatMostLevelsDraw()) DriverPreparation::Stop();
}

// The player reads the terms, downloads, signs in and chooses a server here, while the first battle would have to
// make every kind of batch that its HUD may draw once it has been started: they are made now, a few a frame.
Routine GameInitializer::WarmUpCanvasesAhead() {
  constexpr int kKindsAFrame = 2;
  while (!CanvasWarmUp::RunSome(kKindsAFrame)) co_await NextFrame();
}

void GameInitializer::OnChangeLoadProgress(float fProc) { _loadSlider->SetFillAmount(fProc); }

// Takes the mask from opaque to clear, lowering its alpha each frame by GameTime() /
// _fadeMaskTime, and only then calls InitializeStart. The mask is optional and is tested again
// after each wait; without one the start follows at once.
Routine GameInitializer::MaskFade_Internal() {
  if (_fadeMask) _fadeMask->SetAlpha(1);
  while (_fadeMask && _fadeMask->Alpha() > 0) {
    co_await NextFrame();
    _fadeMask->SetAlpha(_fadeMask->Alpha() - Qv::TimeUtils::GameTime() / _fadeMaskTime);
  }
  InitializeStart();
}

void GameInitializer::SetTitle() {
  SafeActive(std::array{m_gameTitleImageObj, m_gameLogoRoot}, !m_useSpineTitle);
  SafeActive(m_gameTitleSpineObj, m_useSpineTitle);
  // The plain title is complete at this point. What follows needs m_titleCanvasGroup, which is an
  // optional field, so a title that uses spines must have it set.
  if (!m_useSpineTitle) return;
  const int count = static_cast<int>(m_spineList.size());
  const int chosen = Random::Range(0, count);
  // One entry is shown and the others are switched off, whatever state the scene left them in.
  for (int i = 0; i < count; ++i) SafeActive(m_spineList[i], i == chosen);
  // The title is made invisible before the routine starts, or it would be seen during m_delayTime
  // and then vanish for the fade.
  m_titleCanvasGroup->SetAlpha(0);
  StartRoutine(ShowTitle());
}

// Fades the title in after the delay. The two alphas are given on a scale of 0 to 255, so 51 means
// 0.2. m_showSpeed is the share of the fade done in a second: 0.5 takes two seconds. It must be
// above zero for the loop to end.
Routine GameInitializer::ShowTitle() {
  constexpr float kOpaque = 255;
  if (m_delayTime > 0) co_await Seconds(m_delayTime);
  for (float t = 0; t < 1;) {
    t += Time::Delta() * m_showSpeed;
    m_titleCanvasGroup->SetAlpha(Math::Lerp(m_startAlpha / kOpaque, m_endAlpha / kOpaque, t));
    co_await NextFrame();
  }
}

// The patch

void GameInitializer::OnDownloadVersionComplete(bool bExistPatchList, bool noPatchMode_dev, int maxFisze) {
  Print(Format("OnDownLoadVersionComplete ================={0}", bExistPatchList));
  // There are three outcomes. A patch list outside the dev mode leads to a question, and nothing
  // is accepted until the player answers. With no list, the download counts as accepted and the
  // version file is replaced. In the dev mode it counts as accepted too, but the version file is
  // left alone.
  const bool mustAsk = bExistPatchList && !noPatchMode_dev;
  _downloadProc->ShowProgress(mustAsk);
  if (mustAsk) {
    // The size is shown in whole mebibytes, rounded down but never below 1: 5,500,000 bytes read
    // as 5, and 300,000 as 1.
    const std::string question = Format(Qv::QvLocaleTable::GetLocalstring("Game_Patch_Notice_Download"),
                                        std::max(1, maxFisze / kBytesPerMebibyte));
    // The list may come in the frame in which the player quits, when nobody is left to ask.
    Startup::Ask(question, "UI_OK", "UI_Cancel", {this, &GameInitializer::OnClickDownloadStart},
                 {this, &GameInitializer::OnClickDownloadCancel});
    return;
  }
  _downloadProc->FileDownloadAccept = true;
  if (noPatchMode_dev) return;
  Print("OnDownLoadVersionNotExist =================");
  _downloadProc->ReplaceVersionFile();
  // When IsPlayOnceIntroMovie() is true, the flag is not set here.
  if (!GameManager::Instance()->IsPlayOnceIntroMovie()) AssetBundleInitialized = true;
}

void GameInitializer::OnClickDownloadStart() {
  // A mini game that is already open is kept, so a second start of the download does not stack
  // another popup on it.
  if (!Qv::QvUIManager::IsOpened<UIPopup_MiniGame>()) _miniGame = Qv::QvUIManager::OpenPopup<UIPopup_MiniGame>();
  _downloadProc->DownloadGameFile();
}

// There is no way to go on without the patch: the player is told so, and the game then quits.
void GameInitializer::OnClickDownloadCancel() { Startup::Tell("Game_Patch_Not_File_Download_Error", Startup::Quit); }

void GameInitializer::OnDownloadGameFileProgressChanged(float fProgress, std::string szInfo) {
  // Until the mini game has been opened there is nowhere to show progress, and the report is
  // dropped.
  if (_miniGame) _miniGame->ChangeBgProgressInfo(fProgress, szInfo);
}

void GameInitializer::OnDownloadGameFileComplete(bool callRtn) {
  Print("OnDownLoadGameFileComplete =================");
  // Both callbacks are let go, so that later reports from the download do not reach a title that
  // has finished with it.
  DownLoadProc::onDownloadGameFileComplete = nullptr;
  DownLoadProc::onDownloadGameFileProgressChanged = nullptr;
  _downloadProc->ShowProgress(false);
  // The popup exists only if the player agreed to a download, so there may be nothing to close.
  if (!_miniGame) return;
  _miniGame->ShowBgProgressInfo(false);
  _miniGame->EndDownload();
}

// Login and the ready title

void GameInitializer::GameLoginCheckProcess() { _gameLoginProc->RunProcess(); }

void GameInitializer::OnGameLoginComplete() {
  // The login reports once for each title; OnWake connects the callback again on the next visit.
  GameLoginProc::onGameLoginComplete = nullptr;
  m_isLoginProcessEnd = true;
  m_creditLine->Show();
  for (const Ref<ParticleSystem> particles : m_directingParticle) {
    SafeActive(particles, true);
    particles->Play();
  }
  Print("[GameInitializer] OnGameLoginComplete");
}

// Turns the loading screen into the ready title: the slider and indicator go, and the start
// button, logout button and server name appear.
void GameInitializer::AfterSereverSelecte() {
  SafeActive(std::array{_loadingSliderRoot, _loadingIndicatorRoot}, false);
  SafeActive(std::array{_sceneChangeButton, m_logoutBtn}, true);
  SafeActive(m_currentServer, true);
  SetServerName();
}

// Finds the chosen channel by its id and shows its local name. If the id is empty or not in the
// list, or the channel has no local name, both the label and the saved name stay as they were.
// Otherwise the name is also written to the options, so the two agree.
void GameInitializer::SetServerName() {
  OptionState& options = *OptionManager::State();
  const std::vector<GatewayServerProc::ChannelList>& channels = _gatewayServerProc->pResult().channelList;
  const auto channel = std::ranges::find(channels, options.currentChannelID, &GatewayServerProc::ChannelList::id);
  if (options.currentChannelID.empty() || channel == channels.end()) return;
  if (const std::optional<std::string> name = LocalChannelName(*channel)) {
    m_currentServerText->SetText(*name);
    options.currentServerName = *name;
  }
}

void GameInitializer::OnLanguageChanged() {
  // The language can change before the label is on screen. There is nothing to translate then, and
  // AfterSereverSelecte sets the name when it shows the label.
  if (m_currentServer && m_currentServer->IsActiveInHierarchy() && _gatewayServerProc) SetServerName();
}

void GameInitializer::OnClickSceneChange() {
  // The exchange sets the flag and returns its old value in one step, so a double press
  // initializes the rule only once.
  if (std::exchange(_bClickedSceneChangeButton, true)) return;
  RuleManager::Instance()->GameRuleInitialize();
  APIManager::Instance()->ResetMoneyDatas();
}

void GameInitializer::OnClick_ServerSelect() {
  // Stopping the earlier run keeps two choosers from going on at the same time when the button is
  // pressed again. SetServerName is passed along as the callback, so the label can follow the
  // choice.
  m_serverSelectCor.Stop();
  m_serverSelectCor = StartRoutine(UIpopup_ChannelChoose::Run(false, {this, &GameInitializer::SetServerName}));
}

// Logs out in a fixed order: the game server, then the platform, then the saved login token, and
// last a restart from the logo. Each step waits for the success of the one before it. If the
// server or the platform refuses, the token is kept and the player stays on the title.
static void LogOut() {
  UserDataManager::MyUserData()->RequestSetLogout([](Ptr<ServerResponse_SetLogout> reply) {
    if (!reply || !reply->IsSuccess()) return;
    PlatformManager::Instance()->LogOut([](bool loggedOut) {
      if (!loggedOut) return;
      NetworkManager::Instance()->SetLoginToken({});
      Startup::RestartFromLogo();
    });
  });
}

void GameInitializer::OnClick_Logout() { Startup::Confirm("Cmn_Pop_Logout_Text", LogOut); }
