/*
 * Runs the event games (roulette, dice and bingo), the event store and the reward videos. A game
 * call first checks that its event is running, then takes the tokens, draws prizes into one pool
 * and grants the pool at the end. Progress lives in the player's event record under string keys,
 * some holding a counter and some a set of numbers. The separate reward calls read that progress
 * and note there what has been claimed. Videos belong to no scheduled event and keep their own
 * time of last payment.
 */
#include <set>

#include "base/Random.h"
#include "base/Text.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/events/RewardVideos.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/EventCalls.h"
#include "server/core/Handler.h"

namespace Server {
namespace {

using Env = GameTable_EnvVars;
using Key = eRecordDataType;
using enum eServerResult::e;

constexpr int kMostPlaysAtOnce = 10;
constexpr int kMostUnitsAtOnce = 999;
constexpr int kDieFaces = 6;
constexpr int64_t kMillisPerSecond = 1000;

/// One player's part in an event that is running: their record of it, and what they win during this call.
class Participation {
 public:
  Participation(Player& player, const std::string& eventTid) : _player(player), _tid(eventTid) {
    const auto& schedule = GameTable_Event::Instance()->AllEventData();
    const auto event =
        std::ranges::find_if(schedule, [&](const auto& row) { return row->TId() == eventTid && row->IsRunning(); });
    // Most often the event has ended while its screen was open.
    Require(event != schedule.end(), GameErr_EndTime);
    _type = (*event)->eventType;
  }

  int Count(const std::string& key) const { return _player.state.eventUseRecord->GetCount(_tid, key); }
  // Reads a set that is stored as comma-separated text: "3,7,3" gives 3 and 7. A missing record
  // gives an empty set, and parts that do not parse as numbers are skipped.
  std::set<int> Indexes(const std::string& key) const {
    std::set<int> indexes;
    for (const std::string& text : Strings::Split(Record(key) ? Record(key)->value : "", ',')) {
      if (const auto index = Strings::ParseInt(text)) indexes.insert(*index);
    }
    return indexes;
  }
  /// Adds to a counter, or to a bingo's set.
  void Add(const std::string& key, int64_t value) {
    GameTable_Event::ToInsertData_Record(_player.state.eventUseRecord, _tid, _type, key, value, false);
  }
  // Empties the text but keeps the record, so that Indexes then finds nothing under the key.
  void Clear(const std::string& key) {
    if (const auto record = Record(key)) record->value.clear();
  }

  // Prizes pile up in _gains over several draws and reach the player when Collect grants them. A
  // null box adds nothing.
  void Win(const Ptr<RandomBoxTableData>& box) {
    if (box) GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*box, _gains);
  }
  int LastDraw() const { return _gains.dropIndex; }
  Ptr<ServerData_CoreData> Collect() { return _player.Grant(_gains); }

  /// Pays the first step above the threshold that `claimedKey` holds, once `progress` has reached it.
  Ptr<ServerData_CoreData> ClaimNextStep(const EventActivities& steps, int progress, const std::string& claimedKey) {
    const int claimed = Count(claimedKey);
    // Takes the first row above the claimed threshold in table order, so the rows must ascend.
    // With steps 10, 20 and 30, 10 claimed and a progress of 25, it pays step 20; the next call
    // finds 30 and is refused.
    const auto step = std::ranges::find_if(steps, [&](const auto& row) { return row->activityValue > claimed; });
    Require(step != steps.end(), GameErr_AlreadyCompleted);
    Require((*step)->activityValue <= progress, GameErr_NotEnoughMaterial);
    // Add increases the counter, so the difference is passed: 20 - 10 brings a stored 10 up to 20.
    Add(claimedKey, (*step)->activityValue - claimed);
    Win((*step)->rewardData);
    return Collect();
  }

 private:
  Ptr<ServerData_RecordData> Record(const std::string& key) const {
    // There may be no entry for this event yet, hence the null result that Indexes and Clear allow
    // for.
    const auto event = FindRecord(_player.state.eventUseRecord->events, &ServerData_EventUseRecordData::eventId, _tid);
    return event ? event->FindRecordData(key) : nullptr;
  }

  Player& _player;
  std::string _tid;
  eGameEventType::e _type;
  RandomBoxProcessResult _gains;
};

/// A square board whose lines are its rows, then its columns, then its two diagonals.
class BingoBoard {
 public:
  // Members are set up in the order of their declaration, not of this list: the event is checked
  // first, and _table is bound before _side reads it. A table of 25 squares gives a side of 5.
  BingoBoard(Player& player, const std::string& tid)
      : event(player, tid),
        _table(*Required(GameTable_Event::Instance()->BingoData().Retrieve(tid))),
        _side(static_cast<int>(std::sqrt(_table.bingoData.size()))) {}

  const BingoEventData& Table() const { return _table; }

  int DrawSquare() {
    // A full board is replaced at the next draw and not when its last square opens, which leaves
    // the player time to claim its lines.
    if (event.Indexes(Key::PLAYCOUNT).size() == _table.bingoData.size()) BeginAnew();
    std::set<int> open = event.Indexes(Key::PLAYCOUNT);
    std::vector<int> closed;
    for (int square = 0; square < std::ssize(_table.bingoData); ++square) {
      if (!open.contains(square)) closed.push_back(square);
    }
    // The upper bound of the range is exclusive, so the result is a valid index. The list is never
    // empty here, because a full board has just been cleared.
    const int square = closed.at(Random::Range(0, static_cast<int>(closed.size())));
    // The local copy is updated too, since IsComplete judges the lines by it.
    open.insert(square);
    event.Add(Key::PLAYCOUNT, square);
    event.Win(_table.bingoData[square]->eventReward);

    for (int line = 0; line < std::ssize(_table.activityData); ++line) {
      // Lines finished by earlier draws are added again here; Indexes returns a set, so a repeat
      // changes nothing.
      if (IsComplete(line, open)) event.Add(Key::COMPLETECOUNT, line);
    }
    // The list was built before the draw, so a single entry means that the last closed square has
    // just opened.
    if (closed.size() == 1) event.Add(Key::ALLCOMPLETECOUNT, 1);
    return square;
  }

  // A line number outside the board is never among the completed ones, so a number from a request
  // is refused here before Claim indexes the table with it.
  bool IsClaimable(int64_t line) const {
    return std::ranges::count(event.Indexes(Key::COMPLETECOUNT), line) > 0 &&
           std::ranges::count(event.Indexes(Key::REWARDEDINDEX), line) == 0;
  }
  void Claim(int64_t line) {
    event.Add(Key::REWARDEDINDEX, line);
    event.Win(_table.activityData.at(line)->rewardData);
  }

  Participation event;

 private:
  int SquareOf(int line, int place) const {
    if (line < _side) return line * _side + place;
    if (line < 2 * _side) return place * _side + line - _side;
    return place * _side + (line == 2 * _side ? place : _side - 1 - place);
  }
  bool IsComplete(int line, const std::set<int>& open) const {
    for (int place = 0; place < _side; ++place) {
      if (!open.contains(SquareOf(line, place))) return false;
    }
    return true;
  }
  /// Lines that were never claimed are paid, not lost.
  void BeginAnew() {
    // Indexes returns its own copy, so claiming inside the loop is harmless. The prizes join the
    // pool of the current draw, and this must come before the sets are cleared.
    for (const int line : event.Indexes(Key::COMPLETECOUNT)) {
      if (IsClaimable(line)) Claim(line);
    }
    for (const std::string key : {Key::PLAYCOUNT, Key::COMPLETECOUNT, Key::REWARDEDINDEX}) event.Clear(key);
  }

  const BingoEventData& _table;
  int _side;
};

/// When the player was last paid for a video, by the server's clock. The button waits out a cool-down after each one,
/// and so does the server.
struct LastRewardVideo {
  static constexpr const char* kKey = "lastRewardVideo";
  // Zero means never paid, which lets the first video pass the cool-down check.
  UtcMillis paid = 0;
  void Describe(Fields& f) { FIELDS(f, paid); }
};

}  // namespace

HANDLE_CALL(ServerRequest_Roulette) {
  Participation event(player, request.rouletteTid);
  const auto wheel = Required(GameTable_Event::Instance()->RoulleteData().Retrieve(request.rouletteTid));
  // Only the length of the list is used, as the number of spins; the prize box comes from the
  // server's table.
  const int64_t spins = std::ssize(request.rboxid);
  RequireCount(spins, kMostPlaysAtOnce);
  player.SpendEventGoods(wheel->eventTokenName, spins * wheel->eventTokenCost);
  for (int spin = 0; spin < spins; ++spin) event.Win(wheel->eventReward);
  event.Add(Key::PLAYCOUNT, spins);
  reply.rewardsInd = event.LastDraw();
  reply.rewards = event.Collect();
}

HANDLE_CALL(ServerRequest_RouletteReward) {
  Participation event(player, request.rouletteTid);
  const auto wheel = Required(GameTable_Event::Instance()->RoulleteData().Retrieve(request.rouletteTid));
  reply.rewards = event.ClaimNextStep(wheel->activityData, event.Count(Key::PLAYCOUNT), Key::REWARDEDINDEX);
}

HANDLE_CALL(ServerRequest_Dice) {
  Participation event(player, request.diceTid);
  const auto& squares = Required(GameTable_Event::Instance()->DiceData().Retrieve(request.diceTid))->diceData;
  RequireCount(request.playCount, kMostPlaysAtOnce);
  player.SpendEventGoods(squares.at(0)->eventTokenName, request.playCount * squares[0]->eventTokenCost);
  for (int play = 0; play < request.playCount; ++play) {
    const int face = Random::Range(1, kDieFaces + 1);
    event.Add(Key::PLAYCOUNT, face);
    reply.moveCount += face;
    // Positions count from 1. A total of 43 on 20 squares gives 43 % 20 + 1 = 4, which is index 3
    // in the table.
    reply.playerPos = static_cast<int>(event.Count(Key::PLAYCOUNT) % squares.size()) + 1;
    event.Win(squares[reply.playerPos - 1]->eventReward);
  }
  reply.rewards = event.Collect();
}

HANDLE_CALL(ServerRequest_DiceReward) {
  Participation event(player, request.diceTid);
  const auto board = Required(GameTable_Event::Instance()->DiceData().Retrieve(request.diceTid));
  // Whole laps only: 43 steps on 20 squares make 2.
  const int laps = event.Count(Key::PLAYCOUNT) / static_cast<int>(board->diceData.size());
  reply.rewards = event.ClaimNextStep(board->activityData, laps, Key::REWARDEDINDEX);
}

HANDLE_CALL(ServerRequest_Bingo) {
  BingoBoard board(player, request.bingoTid);
  RequireCount(request.playCount, kMostPlaysAtOnce);
  player.SpendEventGoods(board.Table().bingoData.at(0)->eventTokenName, request.playCount);
  for (int play = 0; play < request.playCount; ++play) reply.rewardsInd.push_back(board.DrawSquare());
  reply.rewards = board.event.Collect();
}

HANDLE_CALL(ServerRequest_BingoReward) {
  BingoBoard board(player, request.bingoTid);
  Require(!request.rewardIndex.empty(), GameErr_NotSelectItem);
  for (const int64_t line : request.rewardIndex) {
    // Claim records the line at once, so a number repeated within one request is refused the
    // second time.
    Require(board.IsClaimable(line), GameErr_AlreadyCompleted);
    board.Claim(line);
  }
  reply.rewards = board.event.Collect();
}

HANDLE_CALL(ServerRequest_BingoAllCompleteReward) {
  // Neither of the two keys used here is cleared when a new board begins, so full boards add up
  // from round to round.
  BingoBoard board(player, request.bingoTid);
  reply.rewards = board.event.ClaimNextStep(board.Table().allCompleteData, board.event.Count(Key::ALLCOMPLETECOUNT),
                                            Key::ALLREWARDEDINDEX);
}

HANDLE_CALL(ServerRequest_EventStore) {
  Participation event(player, request.eventStoreTid);
  const auto& products =
      Required(GameTable_Event::Instance()->EventStores().Retrieve(request.eventStoreTid))->eventStoreData;
  const auto found = std::ranges::find(products, request.rboxid.front(), &EventStoreListData::itemValue);
  Require(found != products.end(), GameErr_NotSelectItem);
  const EventStoreListData& product = **found;

  RequireCount(request.selectCount, kMostUnitsAtOnce);
  // Added before the check so that the count includes this purchase: with a limit of 10 and 8
  // already bought, 2 more pass and 3 are refused. A limit of 0 means none.
  event.Add(product.itemValue, request.selectCount);
  Require(product.conditionValue == 0 || event.Count(product.itemValue) <= product.conditionValue,
          GameErr_PurchasedLimited);
  player.SpendEventGoods(product.eventTokenName, int64_t{product.purchaseValue} * request.selectCount);
  reply.rewards =
      player.GrantBoxes(std::vector<std::string>(request.selectCount * product.getCount, product.itemValue));
}

HANDLE_CALL(ServerRequest_RewardVideo) {
  Require(RewardVideos::AreOfferedNow(), GameErr_EndTime);
  // A reference into the player's stored data, so the assignment below is what starts the next
  // cool-down.
  UtcMillis& lastPaid = player.Private<LastRewardVideo>().paid;
  const int64_t coolDown = int64_t{Env::GetVarInt(eGameEnvVar::GAME_AD_REWARD_COOLTIME)} * kMillisPerSecond;
  Require(call.now - lastPaid >= coolDown, GameErr_NotEndTime);
  lastPaid = call.now;
  // A base of 50, an addition of 10 and a count of 3 pay 80. The count is read before this video
  // is recorded below.
  reply.rewardValue = Env::GetVarInt(eGameEnvVar::GAME_AD_REWARD_VALUE) +
                      Env::GetVarInt(eGameEnvVar::GAME_AD_ADDITIONAL_REWARD_VALUE) * player.state.GetRewardVideoCount();
  GameTable_Event::ToInsertData_Record(player.state.eventUseRecord, Env::GetVarString(eGameEnvVar::GAME_AD_REWARD_TID),
                                       eGameEventType::REWARD_VIDEO, Key::PLAYCOUNT, 1, true);

  RandomBoxProcessResult gains;
  // Paid in the currency that the button offered, which is silver when the design names none that parses.
  const eCostType::e currency = Env::GetVarCostType(eGameEnvVar::GAME_AD_REWARD_TYPE, eCostType::DEFAULT);
  if (currency == eCostType::CASH) {
    gains.cash[eCashType::FREE] = reply.rewardValue;
  } else if (currency == eCostType::FOOD) {
    gains.food = reply.rewardValue;
  } else {
    gains.money.at(eCostType::ToMoneyType(currency)) = reply.rewardValue;
  }
  player.Grant(gains);
}

}  // namespace Server
