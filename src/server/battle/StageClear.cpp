/*
 * Turns one clear of a stage into loot, stored ranks, mission counts and a payment. Building a
 * `StageClear` rolls the silver and the ordinary drops into `_loot`; the mode's record method then
 * stores the rank, adds a first clear's drops and, for an event, gathers tokens in `_tokens`.
 * `Pay` comes last, since it would not grant what is recorded after it. Whether a clear is the
 * first is read from the stored rank, so that has to be asked before the rank is overwritten.
 */
#include "server/battle/StageClear.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "base/Random.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/StageChecks.h"
#include "server/core/Refusal.h"

namespace Server {
namespace {

/// By rank, from F to S.
constexpr eGameEnvVar::e kSilverShares[] = {
    eGameEnvVar::STAGE_CLEAR_F_REWARD_VALUE, eGameEnvVar::STAGE_CLEAR_C_REWARD_VALUE,
    eGameEnvVar::STAGE_CLEAR_B_REWARD_VALUE, eGameEnvVar::STAGE_CLEAR_A_REWARD_VALUE,
    eGameEnvVar::STAGE_CLEAR_S_REWARD_VALUE};

bool Drops(int ratio) { return Random::Range(0, kCertainDrop) < ratio; }

// Each entry is rolled on its own, so one list can yield several drops or none. An item is added
// once with the whole count, while a box is opened anew for each of the count.
void RollItems(const std::vector<Ptr<DropItemInfo>>& drops, RandomBoxProcessResult& loot) {
  for (const auto& drop : drops) {
    if (!Drops(drop->dropRatio)) continue;
    const int count = Random::Range(drop->itemCountMin, drop->itemCountMax);
    if (drop->item) loot.AddItem(*drop->item, count);
    for (int i = 0; drop->randomBox && i < count; ++i)
      GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*drop->randomBox, loot);
  }
}

void RollCharacters(const std::vector<Ptr<DropActorInfo>>& drops, RandomBoxProcessResult& loot) {
  for (const auto& drop : drops) {
    if (!Drops(drop->dropRatio)) continue;
    RandomBoxElement_Actor& won = *loot.actortList.emplace_back(New<RandomBoxElement_Actor>());
    won.actorData = drop->actor;
    won.targetTid = drop->actor->TId();
    won.grade = drop->grade;
    won.level = GameTable_EnvVars::GetLevelByExpWithoutMax(drop->exp);
  }
}

/// In the pattern {0} is the stage's difficulty and {1} its chapter.
eMissionType::e MissionOf(const SubStageTableData& stage, const char* pattern) {
  // Chapters are stored from 0 and named from 1, so a `parentMainStage` of 2 gives CH3.
  const std::string name = Format(pattern, stage.scenarioDifficulty, stage.parentMainStage + 1);
  return Enums::Parse<eMissionType::e>(name, true).value_or(eMissionType::Max);
}

}  // namespace

StageClear::StageClear(Player& player, const SubStageTableData& stage, eGameClearRank::e rank)
    : _player(player), _stage(stage), _rank(rank) {
  const int silver = Random::Range(stage.rewardMoneyMin, stage.rewardMoneyMax);
  // A rank above S (a nuclear clear) is paid as an S.
  const eGameEnvVar::e share = kSilverShares[std::min<int>(rank, eGameClearRank::S)];
  // The fraction is cut off, not rounded: 1001 silver at a share of 0.5 pays 500.
  AddSilver(static_cast<int64_t>(static_cast<float>(silver) * GameTable_EnvVars::GetVarFloat(share)));
  _loot.cash[eCashType::FREE] += stage.rewardCash;
  RollItems(stage.dropItemInfo, _loot);
  RollCharacters(stage.dropActorInfo, _loot);
}

bool StageClear::IsFirstScenarioClear() const {
  const eGameClearRank::e stored =
      StageChecks::ScenarioRank(_player.state, _stage.scenarioDifficulty, _stage.globalStageIndex);
  // In nuclear mode only a stored `Nuclear` counts as done, so a stored S still leaves the first
  // nuclear clear to come.
  return _stage.isNuclearMode ? stored != eGameClearRank::Nuclear : !eGameClearRank::IsCleared(stored);
}

// The caller says whether the clear is the first, because the modes tell it differently: the
// scenario asks `IsFirstScenarioClear`, the daily and event stages look for a stored 0.
void StageClear::StoreRank(uint8_t& stored, eGameClearRank::e rank, bool isFirstClear) {
  if (isFirstClear) RollItems(_stage.firstPlay_dropItemInfo, _loot);
  stored = std::max(stored, eGameClearRank::ToByte(rank));
}

void StageClear::RecordScenario() {
  const eDifficulty::e difficulty = _stage.scenarioDifficulty;
  // `IsFirstScenarioClear` is evaluated before the body of `StoreRank` runs, so it still sees the
  // old rank.
  StoreRank(_player.state.stageState.at(difficulty).at(_stage.globalStageIndex),
            _stage.isNuclearMode ? eGameClearRank::Nuclear : _rank, IsFirstScenarioClear());

  _player.CountMission(eMissionType::MISSION_CLEAR_EPISORD_COUNT);
  _player.CountMission(MissionOf(_stage, "MISSION_CLEAR_EPISORD_{0}_CH{1}"));
  // The total is read from the player's state, so this has to follow `StoreRank` for a new S to be
  // in it.
  _player.RaiseMission(MissionOf(_stage, "MISSION_CLEAR_{0}_CH{1}_SRANK"),
                       _player.state.GetScenarioStageClearCount(_stage.parentMainStage, difficulty, eGameClearRank::S));
  // A repeated S counts here again, since the stored rank is not asked.
  if (_rank == eGameClearRank::S) _player.CountMission(eMissionType::MISSION_CELAR_SRANK_COUNT);
  if (_stage.isNuclearMode) _player.CountMission(eMissionType::MISSION_CLEAR_NUCLEAR_MODE);
  const auto chapter = GameTable_Stage::Instance()->FindMainStageTableData(_stage.parentMainStage);
  // `roundIndex` counts from 1, so it equals the number of sub-stages at the chapter's last one:
  // in a chapter of 8, round 8 counts and round 7 does not.
  if (_stage.roundIndex == std::ssize(chapter->subStages))
    _player.CountMission(MissionOf(_stage, "MISSION_CLEAR_{0}_CH{1}ST8"));
}

void StageClear::RecordDaily(int stageGroup) {
  // Round 1 sits at index 0.
  uint8_t& stored = _player.state.weeklyDungeon->progress.at(stageGroup).at(_stage.roundIndex - 1);
  StoreRank(stored, _rank, stored == 0);
  _player.CountMission(eMissionType::MISSION_CLEAR_DAILY_DUNGEON_COUNT);
  _player.CountMission(MissionOf(_stage, "MISSION_CLEAR_DAILY_DUNGEON_{0}"));
}

void StageClear::RecordEvent(const EventDungeonData& dungeon, int index) {
  ServerData_UserFull& state = _player.state;
  Bytes& ranks =
      FindOrAddRecord(state.eventDungeon->progress, &ServerData_EventStageClearInfo::tid, dungeon.TId())->record;
  // A record with fewer bytes than the dungeon has stages grows with zeros, which read as not yet
  // cleared.
  ranks.resize(dungeon.stages.size());
  StoreRank(ranks.at(index), _rank, ranks.at(index) == 0);

  const auto count = [&](const std::string& key, bool isDaily) {
    GameTable_Event::ToInsertData_Record(state.eventUseRecord, dungeon.TId(), eGameEventType::DUNGEON, key, 1, isDaily);
  };
  count(_stage.scenarioName, true);

  int tokens = dungeon.stages.at(index)->rewardTokenCount;
  if (dungeon.rewardTokenLimit !=
      GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EVENT_DUNGEON_STAGE_LIMIT_OVER_COUNT)) {
    // With a limit of 100 and 80 received, a stage worth 30 pays 20; at 100 received it pays none.
    tokens =
        std::min(tokens, dungeon.rewardTokenLimit - state.eventUseRecord->GetEventDungeonRewardReceiveCount(dungeon));
  }
  // Returning before the `_Reward` count keeps clears that paid nothing out of it.
  if (tokens <= 0) return;
  count(_stage.scenarioName + "_Reward", false);
  GameTable_Event::ToInsertData_Goods(_tokens, dungeon.rewardToken, tokens);
}

// Once `RecordScenario` has stored the rank, a first clear would look like a repeat and take the
// ordinary rate and box.
void StageClear::AddCarriedBox() {
  const bool isFirst = IsFirstScenarioClear();
  const int rate =
      isFirst ? _stage.firstPlayStageDropInfo.FirstPlay_boxRewardRate : _stage.dropGoldAndEquipInfo.boxRewardRate;
  const std::string& tid =
      isFirst ? _stage.firstPlayStageDropInfo.FirstPlay_boxRewardTid : _stage.dropGoldAndEquipInfo.boxRewardTid;
  const ServerData_Sig& sig = *_player.state.sig;
  // A `sig1` equal to the rate still gives the box.
  if (tid.empty() || sig.sig1 > rate) return;

  // The battle has already shown the item that the signature picks, so that is the one to give.
  const auto box = Required(GameTable_RandomBox::Instance()->FindRandomBoxData(tid));
  const int64_t total = std::max(box->TotalPriority(), 1);
  const int64_t count = std::ssize(box->elements);
  // Each element gets an equal stretch of the total, whatever its own priority. With a total of
  // 100 and 3 elements a stretch is 33; a `sig2` of 299 leaves 99, which falls in stretch 3 and is
  // held to the last index, 2. The inner `max` keeps the divisor above 0 when the elements
  // outnumber the total.
  const int64_t shown = std::min(sig.sig2 % total / std::max<int64_t>(total / count, 1), count - 1);
  if (const auto item = box->elements.at(shown).As<RandomBoxElement_Item>())
    return _loot.AddItem(*item->itemData, item->RollCount());
  // The picked element is not an item, so the box is opened by an ordinary roll.
  GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*box, _loot);
}

Ptr<ServerData_CoreData> StageClear::Pay(const std::vector<int64_t>& fighters) {
  _player.AddAccountExp(_stage.accountExpReward);
  for (const int64_t id : fighters) {
    if (const auto character = _player.state.FindActorState(id)) _player.AddCharacterExp(*character, _stage.clearExp);
  }
  const Ptr<ServerData_CoreData> rewards = _player.Grant(_loot);
  if (!_tokens) return rewards;
  // `Grant` was given only the loot, so the tokens are added here, both to the player's state and
  // to the rewards that `Report` reads.
  for (const auto& token : _tokens->goods) {
    GameTable_Event::ToInsertData_Goods(_player.state.eventGoods, token->key, token->value);
    GameTable_Event::ToInsertData_Goods(rewards->eventGoods, token->key, token->value);
  }
  return rewards;
}

void Report(const ServerData_CoreData& rewards, ServerResponse_PlayResult& reply) {
  reply.resultMoney = rewards.moneyData;
  reply.resultActor = rewards.charData;
  reply.resultItem = rewards.itemData;
  reply.resultItemEquip = rewards.itemDataEquip;
  reply.resultItemRune = rewards.itemDataRune;
  if (rewards.eventGoods) reply.resultGoods = rewards.eventGoods->goods;
}

const EventDungeonData& OpenDungeon(const std::string& tid) {
  const Ref<GameTable_Event> events = GameTable_Event::Instance();
  const int64_t now = ServerClock::Current().NowUtcMillis();
  const auto isAlwaysOpen = [&](const EventData& event) {
    return std::ranges::any_of(events->EventList(), [&](const Ptr<EventListData>& list) {
      return list->prevEvent && list->CheckEqual(event.szEventListTid);
    });
  };
  const auto isOpen = [&](const Ptr<EventData>& event) {
    if (!event->CheckEqual(tid)) return false;
    // A past event needs its end behind `now`, so being listed as one does not open an event
    // early.
    return event->IsRunning(now) || (event->validEndTIme < now && isAlwaysOpen(*event));
  };
  // An id that no event matches is refused in the same way.
  Require(std::ranges::any_of(events->AllEventData(), isOpen), eServerResult::GameErr_EndTime);
  return *Required(events->GetEventDungeonData(tid));
}

void SpendBuffItems(Player& player, const std::vector<std::string>& tids) {
  // The set drops repeats, so an id listed twice costs one item.
  for (const std::string& tid : std::set(tids.begin(), tids.end())) {
    // Items that are not held, or are not buff items, are passed over without a refusal.
    if (player.state.GetItemCount(tid) > 0 && GameTable_Item::Instance()->FindItemData(tid).As<GameItemData_BuffItem>())
      player.SpendItem(tid, 1);
  }
}

}  // namespace Server
