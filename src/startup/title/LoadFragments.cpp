/*
 * Loads the system texts of each language, the bundles and game tables, and the player's account,
 * in three separate fragments. The first feeds its texts into QvLocaleTable and only then selects
 * the language. The second registers small jobs rather than running them itself. The third resumes
 * an account that is already active or signs in from scratch, and either way asks for a channel if
 * none is stored. Answers from callbacks arrive in shared flags that the routines poll once a
 * frame.
 */
#include "startup/title/LoadFragments.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/CSVReader.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/tables/QvTableManager.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "player/UserDataManager.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/GameInitializer.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/UIpopup_ChannelChoose.h"
#include "startup/patch/AssetBundleManager.h"
#include "startup/platform/PlatformManager.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/widgets/GameModelViewer.h"

using Qv::QvLocaleTable;
using Startup::Print;

namespace {

/// A file's name is any three characters, which set the order, and then its language.
std::optional<SystemLanguage> LanguageOf(const std::string& fileName) {
  constexpr size_t kPrefixLength = 3;
  // Capping the cut at the name's length keeps substr in range, which would otherwise throw. With
  // three characters dropped, 01_Korean gives Korean, while ab gives an empty name.
  const auto language = Enums::Parse<SystemLanguage>(fileName.substr(std::min(kPrefixLength, fileName.size())));
  if (!language) Startup::PrintError(Format("[SystemLocale] {0} names no language", fileName));
  return language == SystemLanguage::Unknown ? std::nullopt : language;
}

std::map<std::string, std::string> ReadSystemTexts(std::string_view file) {
  std::map<std::string, std::string> texts;
  for (Qv::CSVReader::Row& row : Qv::CSVReader::ReadFromString(file)) {
    const std::string& key = row["[Tid]"].text;
    // emplace keeps the first text when a key appears twice. A written [n] in the text becomes a
    // line break.
    if (!key.empty() && !key.starts_with("<!-")) texts.emplace(key, Strings::Replace(row["[Text]"].text, "[n]", "\n"));
  }
  return texts;
}

void KeepModelViewer() {
  static Ref<GameModelViewer> viewer;
  if (viewer) return;
  viewer = Qv::Utils::Instantiate(GameDefine::Get()->ModelViewer_Instance());
  if (viewer) Scene::KeepAcrossScenes(viewer->Object());
}

void LoadLocaleTable() {
  QvLocaleTable::Initialize();
  // The current language may be one that is not enabled; the main language then takes its place.
  if (!DefineSymbolsManager::IsEnableLanguage(QvLocaleTable::CurrentLanguage())) {
    QvLocaleTable::ChangeLanguage(DefineSymbolsManager::GetMainLanguage(), true);
  }
}

bool HasChannel() { return !OptionManager::State()->currentChannelID.empty(); }

void ShowReadyTitle() {
  // The channel chooser may call back when there is no title any more, and then nothing is done.
  if (const Ref<GameInitializer> title = GameInitializer::Instanced()) {
    title->AfterSereverSelecte();
    title->OnGameLoginComplete();
  }
}

}  // namespace

Routine CustomLocaleLoadFragment::Load_Internal(Callback<float> onProc, Callback<> onComplete) {
  const std::vector<Qv::ResourceUtils::TextAsset> files = Qv::ResourceUtils::LoadAll("Tables/SystemLocale");
  Print(Format("[SystemLocale] System locale file count : {0}", files.size()));
  for (size_t i = 0; i < files.size(); ++i) {
    Print(Format("[SystemLocale] System locale load start : {0}", files[i].name));
    const std::optional<SystemLanguage> language = LanguageOf(files[i].name);
    if (!language) continue;
    const auto texts = ReadSystemTexts(files[i].text);
    Print(Format("[SystemLocale] System locale load complete : {0}", texts.size()));
    QvLocaleTable::AddExtraLocales(*language, texts);
    // Counts the files before this one: with four files the reports are 0, 0.25, 0.5 and 0.75.
    // Skipped files report nothing, and onComplete marks the end.
    onProc(static_cast<float>(i) / static_cast<float>(files.size()));
    co_await NextFrame();
  }
  // Switched after the loop, so that the texts of every accepted file are already in the table.
  QvLocaleTable::ChangeLanguage(DefineSymbolsManager::GetMainLanguage(), true);
  onComplete();
}

void GameLoadFragment::OnRegistProgressess() {
  RegistProgress([] {
    GameInitializer::AssetBundleInitialized = true;
    vuvIva::AssetBundleManager::InitializeFromFile();
    KeepModelViewer();
  });
  RegistProgress([] {
    Qv::QvAfxPref::SaveAfxPref();
    Qv::QvAfxPref::LoadAfxPref();
  });
  RegistProgress([] { Qv::QvTableManager::CreateInstance(); });
  RegistProgress(LoadLocaleTable);
  // The loaders keep the order that GameTable gives, and are registered behind the table manager
  // and the locale table.
  for (const GameTable::Action load : GameTable::GetTableLoadOrderActions()) RegistProgress(load);
}

Routine GameUserDataFragment::Load_Internal(Callback<float> onProc, Callback<> onComplete) {
  GameTable_BGM::Instance()->PlayMusic("Main_Title_001");
  // PlatformManager drops its account on log-out, so that path leads to SignIn; with an account
  // still active, only its user data is requested again.
  co_await (PlatformManager::Instance()->ActivatedPlatform() ? ResumeActiveAccount() : SignIn());
  RedDotManager::CreateInstance();
  onComplete();
}

Routine GameUserDataFragment::ResumeActiveAccount() {
  // Stays empty until the answer comes, so a failure code is not mistaken for waiting.
  const auto result = New<std::optional<eServerResult::e>>();
  UserDataManager::Instance()->RequestMyUserData([result](eServerResult::e answer) { *result = answer; }, true);
  while (!result->has_value()) co_await EndOfFrame();

  if (**result != eServerResult::OK_Success) {
    Startup::Tell("GameErr_Unknown_Error_Exit_Game", Startup::Quit);
  } else if (HasChannel()) {
    ShowReadyTitle();
  } else {
    co_await UIpopup_ChannelChoose::Run(false, ShowReadyTitle);
  }
}

Routine GameUserDataFragment::SignIn() {
  const Ptr<bool> done = New<bool>(false);
  PlatformManager::Instance()->Init([done](bool) { *done = true; });
  while (!*done) co_await EndOfFrame();
  Print("[GameInitializer] PlatformManager instance initilaized !!");

  const Ref<GameInitializer> title = GameInitializer::Instanced();
  title->GameLoginCheckProcess();
  while (!UserDataManager::MyUserData() || !title->IsLoginProcessEnd()) co_await EndOfFrame();

  *done = HasChannel();
  // The flag that waited for Init is used again here: a known channel sets it at once, otherwise
  // the chooser's callback does.
  if (!*done) co_await UIpopup_ChannelChoose::Run(true, [done] { *done = true; });
  while (!*done) co_await EndOfFrame();
  title->AfterSereverSelecte();
}
