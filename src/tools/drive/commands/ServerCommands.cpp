// The commands that compare the screens with what the local server has stored, read apart from the game's own copy.

#include <map>

#include "base/Format.h"
#include "base/Text.h"
#include "net/NetworkManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/PlatformManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ObjectQuery.h"
#include "tools/drive/PlayCommand.h"
#include "tools/drive/UiProbe.h"

namespace {

using Line = const PlayLine&;
/// Each money type by name, "CASH" for all cash together, each item by its id and each character's experience as
/// "EXP:" and its unique id.
using Holdings = std::map<std::string, int64_t>;

constexpr float kPatience = 30;

/// What the player held at `note-stored`.
std::optional<Holdings> gNoted;

Holdings HoldingsOf(const ServerData_UserFull& stored) {
  Holdings held;
  for (int money = 0; money < eMoneyType::Max; ++money) {
    const auto type = static_cast<eMoneyType::e>(money);
    held[std::string(Enums::Name(type))] = stored.GetMoneyState(type);
  }
  held["CASH"] = stored.GetCash();
  for (const Ptr<ServerData_Item>& item : stored.itemData)
    if (item) held[item->itemTid] += item->stackCount;
  for (const Ptr<ServerData_Actor>& character : stored.charData)
    if (character) held["EXP:" + std::to_string(character->uniqueID)] = character->exp;
  return held;
}

/// Logs in once more beside the game, which hands over the whole of the stored state, and keeps the game's session
/// alive by passing it the new one. The login goes round the game's queue of operations, so that nothing of its
/// reply reaches the game: that login's news of the day would make the lobby restart. It waits for the game's own
/// calls to end, since a call sent with the old session would be refused.
Holdings ReadStored(Driver& driver) {
  driver.WaitOut(kPatience, [] {
    return std::string(IServerOperation::ServerOperationQueue::IsIdle() ? "" : "the game's calls never ended");
  });
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  const auto request = New<ServerRequest_Login>();
  request->socialType = platform->GetSocialType();
  request->accessId = platform->GetAccessID();
  request->accessToken = platform->GetAccessToken();
  request->loginToken = NetworkManager::Instance()->LoginToken();
  request->deviceId = UserDataManager::MyUserData()->UniqueID();

  const auto reply = New<std::optional<Ptr<IServerResponse>>>();
  NetworkManager::Instance()->RequestWWW(request, New<ServerResponse_Login>(), false,
                                         [reply](Ptr<IServerResponse> answer) { *reply = std::move(answer); });
  driver.WaitOut(kPatience, [reply] { return std::string(*reply ? "" : "the server has not answered"); });
  const auto answer = reply->value().As<ServerResponse_Login>();
  if (!answer || !answer->IsSuccess() || !answer->userData)
    throw std::runtime_error("the server did not tell what it has stored");
  if (answer->newMember || answer->userData->uniqueID != UserDataManager::MyUserData()->UniqueID())
    throw std::runtime_error("the server answered for another account than the player's");
  NetworkManager::Instance()->SetLoginToken(answer->loginToken);
  return HoldingsOf(*answer->userData);
}

std::string Digits(const std::string& text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return digits;
}

void NoteStored(Driver& driver, Line) { gNoted = ReadStored(driver); }

/// The object must show the amount by which the server's store of that thing has grown since `note-stored`.
void ExpectStoredGain(Driver& driver, Line line) {
  if (!gNoted) throw std::runtime_error("nothing was noted: use note-stored first");
  const std::string& query = line.arguments[0];
  const std::string& thing = line.arguments[1];
  const std::vector<Ref<SceneObject>> objects = FindObjects(query);
  if (objects.empty()) throw std::runtime_error(query + " is not there");

  std::vector<std::string> shown;
  for (const Ref<SceneObject> object : objects)
    std::ranges::move(UiProbe::ShownTexts(object), std::back_inserter(shown));
  const auto isShown = [&](int64_t gain) {
    return std::ranges::any_of(shown, [&](const std::string& text) { return Digits(text) == std::to_string(gain); });
  };
  const Holdings now = ReadStored(driver);
  const auto held = [](const Holdings& holdings, const std::string& key) {
    const auto found = holdings.find(key);
    return found == holdings.end() ? 0 : found->second;
  };
  const auto gainOf = [&](const std::string& key) { return held(now, key) - held(*gNoted, key); };
  const auto refuse = [&](int64_t gain, const std::string& what) {
    std::vector<std::string> changes;
    for (const auto& [key, amount] : now)
      if (gainOf(key) != 0) changes.push_back(Format("{0} {1}", key, gainOf(key)));
    return std::runtime_error(Format("the server stored {0} more {1}, but {2} shows \"{3}\" (stored changes: {4})",
                                     gain, what, query, Strings::Join("\", \"", shown), Strings::Join(", ", changes)));
  };
  if (thing != "EXP") {
    if (!isShown(gainOf(thing))) throw refuse(gainOf(thing), thing);
    return;
  }
  // Experience is shown once for the whole squad, so every character who gained must have gained that much.
  bool anyGained = false;
  for (const auto& [key, amount] : now) {
    if (!key.starts_with("EXP:") || gainOf(key) == 0) continue;
    anyGained = true;
    if (!isShown(gainOf(key))) throw refuse(gainOf(key), "experience for character " + key.substr(4));
  }
  if (!anyGained) throw std::runtime_error("no character gained experience on the server");
}

const PlayCommandTable kCommands{
    {"note-stored", NoteStored},
    {"expect-stored-gain OBJECT THING", ExpectStoredGain},
};

}  // namespace
