/*
 * Prepares the save folder, settles which server the game talks to, and enters the first scene or
 * a chosen one. A failure on the way throws, so the caller learns of it before any frame is
 * stepped.
 */
#include "app/GameSession.h"

#include "services/rooms/RoomClient.h"

#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/GameFrameworkHooks.h"

namespace {

void Enter(const std::string& scene) {
  if (!Scene::Exists(scene)) {
    throw std::runtime_error("there is no scene \"" + scene + "\" in " + Resources::DataFolder().string());
  }
  if (!Scene::LoadNow(scene)) throw std::runtime_error("the scene \"" + scene + "\" cannot be loaded");
}

}  // namespace

GameSession::GameSession() {
  InstallGameFrameworkHooks();
  const LaunchOptions& options = LaunchOptions::Get();
  // Must come before the first use of the path below.
  if (!options.dataFolder.empty()) SaveFolder::Set(options.dataFolder);
  // Made now, so that a folder that cannot be used stops the start and not a later save.
  std::filesystem::create_directories(SaveFolder::Path());
}

GameSession::~GameSession() { FrameLoop::Shutdown(); }

void GameSession::StartServer() {
  // A reference, so the local server's address is written back into the options. A server given
  // there keeps the local one from being started.
  std::string& address = LaunchOptions::Get().serverUrl;
  if (address.empty()) address = _server.emplace(SaveFolder::Path() / "server").Address();
  if (!address.ends_with('/')) address += '/';
  RoomClient::UseServer(address);
}

void GameSession::Start() {
  StartServer();
  Enter(kFirstScene);
}

void GameSession::StartFrom(const std::string& scene) {
  StartServer();
  // Content, texts and language are set up before the scene is entered.
  Resources::MountPackedBundles();
  Qv::QvLocaleTable::Initialize();
  Qv::QvLocaleTable::ChangeLanguage(DeviceLanguage(), true);
  Enter(scene);
}
