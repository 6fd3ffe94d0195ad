#include "server/player/ReplyData.h"

#include <algorithm>
#include <unordered_map>

#include "server/community/Invitations.h"
#include "server/core/Call.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

/// The merge takes these as they come, so leaving one out would blank it.
constexpr std::string_view kAlwaysSent[] = {"uniqueID", "nickName",      "userExp",  "headCharID",
                                            "clanID",   "slotMaxBuyCnt", "moneyData"};

/// The lists that the client merges entry by entry, with the key that tells their entries apart.
const std::map<std::string_view, std::string_view> kKeyedLists = {
    {"charData", "uniqueID"}, {"itemData", "itemTid"}, {"itemDataEquip", "uniqueID"}, {"itemDataRune", "uniqueID"}};

Json ChangedEntries(const Json& before, const Json& after, std::string_view key) {
  std::unordered_map<std::string_view, const Json*> known;
  for (const Json& entry : before.Items()) known.emplace(entry[key].AsString(), &entry);

  Json changed;
  for (const Json& entry : after.Items()) {
    const auto found = known.find(entry[key].AsString());
    if (found == known.end() || *found->second != entry) changed.Add(entry);
  }
  return changed;
}

Json Changes(Player& player, bool everyCounter) {
  // Every member is named, as null when it is unchanged: an absent one would read as that of a new record.
  Json changes = Json::Object();
  ForEachField(player.state, [&](const Field& field) { changes.Set(field.name, Json()); });
  if (everyCounter) {
    const Json whole = JsonMapping::ToJson(player.state);
    for (const auto& [key, value] : whole.Members()) {
      if (!kKeyedLists.contains(key)) changes.Set(key, value);
    }
  } else {
    for (const std::string_view key : kAlwaysSent) changes.Set(key, player.Member(key));
  }
  for (const Player::Change& change : player.Changes()) {
    const auto keyed = kKeyedLists.find(change.member);
    changes.Set(change.member,
                keyed == kKeyedLists.end() ? change.after : ChangedEntries(change.before, change.after, keyed->second));
  }
  // The client reads the passes' missions only from a reply that has the passes too.
  if (!changes["missionAndQuest"].IsNull()) changes.Set("battlePassData", player.Member("battlePassData"));
  return changes;
}

template <class Counter>
bool IsUntouched(const Ptr<Counter>& counter) {
  return JsonMapping::ToJson(*counter) == JsonMapping::ToJson(Counter());
}

bool HasDailyRecords(const ServerData_EventUseRecord& records) {
  return std::ranges::any_of(records.events, [](const auto& event) {
    return FindRecord(event->recordData, &ServerData_RecordData::dailyReset, true) != nullptr;
  });
}

/// The client resets a counter after it has merged the reply's, so one that was used again since must not be announced.
Ptr<ServerData_ContentUpdateByDate> WithoutUsedCounters(const ServerData_ContentUpdateByDate& untold,
                                                        const ServerData_UserFull& state) {
  const Ptr<ServerData_ContentUpdateByDate> update = untold.Copy();
  if (!IsUntouched(state.challengeHunt)) update->challengeDungeonChanged = nullptr;
  if (!IsUntouched(state.arenaDungeonPlayCount)) update->arenaDungeonChanged = nullptr;
  if (!IsUntouched(state.skipStagePlayCount)) update->skipStageChanged = nullptr;
  if (!IsUntouched(state.foodRechargeCount)) update->foodRechargeCountChanged = nullptr;
  if (HasDailyRecords(*state.eventUseRecord)) update->eventDateChanged = nullptr;
  if (std::ranges::any_of(state.raidState, [](const auto& raid) { return raid->rewardCount > 0; })) {
    update->raidRewardCountChanged = nullptr;
  }
  return update;
}

void AddUserData(Player& player, ServerResponse_Game& reply) {
  Activity& activity = player.activity;
  const bool everyCounter = activity.clientIsBehind || activity.untoldUpdate;
  JsonMapping::FromJson(reply.userDataHasFullData ? JsonMapping::ToJson(player.state) : Changes(player, everyCounter),
                        Ensure(reply.userData));
  reply.removedActors = player.removals.removedActors;
  reply.removedEquips = player.removals.removedEquips;
  reply.removedRunes = player.removals.removedRunes;

  activity.clientIsBehind = false;
  activity.untoldUpdate = nullptr;
}

}  // namespace

void AddPlayerData(Call& call, Player& player, IServerResponse& reply) {
  reply.newPost = Mailbox::HasMail(call.db, player.id);
  reply.result.userMessages = Invitations::Take(call.db, player.id);
  auto* game = dynamic_cast<ServerResponse_Game*>(&reply);
  // A full state has the progress in it, and announcing it again would open offers on the title screen.
  if (!game || !game->userDataHasFullData) reply.result.missionAchieved = player.missionsMoved;
  if (const auto& untold = player.activity.untoldUpdate)
    reply.result.contentUpdateByDate = WithoutUsedCounters(*untold, player.state);

  if (game) {
    AddUserData(player, *game);
  } else if (!player.Changes().empty()) {
    player.activity.clientIsBehind = true;
  }
}

}  // namespace Server
