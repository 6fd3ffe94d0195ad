#include "support/game/ServerTest.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Random.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/IServerOperation.h"
#include "net/NetworkManager.h"
#include "net/PacketCodec.h"
#include "server/core/Content.h"
#include "server/core/Dispatcher.h"
#include "server/core/HttpHost.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomHub.h"
#include "services/signin/SignIn.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "support/game/GameData.h"

using namespace std::chrono_literals;

namespace {

std::string KeyOf(const Json& entry) {
  for (const char* key : {"aid", "itemTid", "battlePassTid", "key"}) {
    if (entry.Contains(key)) return entry[key].AsString();
  }
  return {};
}

/// Sorts keyed lists, and drops what the client cannot tell from nothing: empty lists and the blanks that a reset
/// leaves.
Json Normalised(const Json& value) {
  if (value.IsObject()) {
    Json object = Json::Object();
    for (const auto& [key, member] : value.Members()) {
      const Json normalised = Normalised(member);
      if (!normalised.IsNull()) object.Set(key, normalised);
    }
    return object;
  }
  if (!value.IsArray()) return value;

  std::vector<Json> items;
  for (const Json& item : value.Items()) {
    if (!item.Contains("aid") || !item["aid"].AsString().empty()) items.push_back(Normalised(item));
  }
  std::ranges::stable_sort(items, {}, KeyOf);
  return items.empty() ? Json() : Json::Array(std::move(items));
}

/// Tests build the squads they need, so their guests start with the head character only.
void StartGuestsAlone() {
  Json starter = Server::ReadDocument("Starter");
  starter.Set("characters", Json::Array(std::vector{starter["characters"][0]}));
  Resources::Provide("Server/Starter.json", starter.Dump());
}

}  // namespace

ServerTest::ServerTest() {
  // The settings outlive the world, as they do in the game, so a test that ran before would hand on its player's
  // sign-in platform and choices.
  *OptionManager::State() = OptionState();
  // So do the sign-in stand-ins, which would still be signed in as the person of the test before, and their answer.
  for (SignInProvider* provider :
       {&SignInProvider::GameService(), &SignInProvider::Facebook(), &SignInProvider::Apple()})
    provider->SignOut();
  AuthService::Default().SignOut();
  StandIn::automaticAnswer.reset();
  // And so does the game's room client with the hub that it meets others at in this process, whose rooms would still
  // hold the players of the test before, and so do the players that the game knows from its last room.
  RoomClient::UseHub(New<RoomHub>());
  NetworkPlayerManager::Init();
  StartGuestsAlone();
  Random::Seed(1);
  LoadGameData();
  // The content's dates are relative to the day of packing, so the day is today's.
  const int offset = Server::Settings::Get().utcOffsetMinutes;
  Clock::Set(Clock::UtcNow().AddMinutes(offset).Date().AddHours(12).AddMinutes(-offset));
  RestartServer();
  EXPECT_EQ(LogIn("first guest"), eServerResult::OK_Success);
}

ServerTest::~ServerTest() {
  IServerOperation::ServerOperationQueue::RegistedOperationClear();
  Clock::Reset();
}

std::filesystem::path ServerTest::ServerFolder() { return SaveFolder::Path() / "server"; }

void ServerTest::RestartServer() {
  _host = nullptr;
  _dispatcher = nullptr;
  _dispatcher = std::make_unique<Server::Dispatcher>(ServerFolder());
  _host = std::make_unique<Server::HttpHost>(*_dispatcher, 0);
  LaunchOptions::Get().serverUrl = _host->Address();
}

eServerResult::e ServerTest::LogIn(const std::string& guestToken) {
  // The device's guest record would bring back the guest that it names, whatever the token.
  if (guestToken != _guestToken) std::filesystem::remove(Qv::FileUtils::CombinePersistentPath("loginGuest.dat"));
  _guestToken = guestToken;
  OptionManager::Instance()->State()->SetUserAccessToken(guestToken);
  const auto result = std::make_shared<eServerResult::e>(eServerResult::NetErr_RequestTimeout);
  UserDataManager::Instance()->RequestMyUserData([result](eServerResult::e code) { *result = code; }, true);
  Settle();
  return *result;
}

void ServerTest::Settle() {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!IServerOperation::ServerOperationQueue::IsIdle() && !NetworkManager::Instance()->IsAskingToRetry()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a call was never answered";
    Step();
    while (HttpRequest::AnyInFlight()) _host->Poll(1ms);
  }
}

void ServerTest::OnServer(const std::function<void(Server::Call&)>& work) { _dispatcher->Transact(work); }

void ServerTest::Arrange(const std::function<void(Server::Player&)>& change) {
  OnServer([&](Server::Call& call) { change(call.LoadPlayer(std::stoll(Me()->UniqueID()))); });
  EXPECT_EQ(LogInAgain(), eServerResult::OK_Success);
}

void ServerTest::ReachAccountLevel(int level) {
  const auto exp = GameTable_EnvVars::GetUserExpByUserLv(level - 1);
  Arrange([&](Server::Player& player) {
    player.state.userExp = std::max<decltype(player.state.userExp)>(player.state.userExp, exp);
  });
  EXPECT_GE(Me()->LastUserData()->GetUserLevel(), level);
}

void ServerTest::Exchange(IServerRequest& request, IServerResponse& reply) {
  if (request.loginToken.empty()) request.loginToken = NetworkManager::Instance()->LoginToken();
  const PacketCodec codec(request.tr);
  const auto answer = _dispatcher->Respond(request.API(), request.tr, codec.Encode(request.SerializePacket()));
  reply.DeserializePacket(codec.Decode(answer.body));
}

Json ServerTest::StateAsJson() { return Normalised(JsonMapping::ToJson(*Me()->CreateFullUserData())); }

void ServerTest::ExpectSameAsFreshLogin() {
  const Json merged = StateAsJson();
  EXPECT_EQ(Normalised(JsonMapping::ToJson(*Me()->LastUserData())).Dump(1), merged.Dump(1)) << "the snapshot is stale";
  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_EQ(merged.Dump(1), StateAsJson().Dump(1));
}

void ServerTest::ReadyScreens(SystemLanguage language) {
  Qv::QvLocaleTable::ChangeLanguage(language, true);
  Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
  Qv::QvUIManager::SetInitialize();
}
