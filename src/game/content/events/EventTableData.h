#pragma once

#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/enums/eMissionType.h"
#include "game/definitions/loading/GameTableData.h"
#include "net/ServerClock.h"

/// When one roulette, board, store or dungeon runs. Its id is that of the thing it schedules.
class EventData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  bool IsRunning(int64_t nowUtcMillis = ServerClock::Current().NowUtcMillis()) const {
    return validStartTIme <= nowUtcMillis && nowUtcMillis <= validEndTIme;
  }

  /// UTC, as the columns say: the window and the time left shown to the player are both read on UTC.
  int64_t validStartTIme = -1;
  int64_t validEndTIme = -1;
  std::string szEventListTid;
  eGameEventType::e eventType = eGameEventType::Max;
  bool ticketResetEnabled = false;
};

/// An event as the player sees it: the page under which scheduled events are shown together.
class EventListData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// The stems of icon ids, to which the language is appended.
  std::string bannerImage;
  std::string eventImage;
  Ptr<IconTableData> ticketIcon;
  std::string eventName;
  std::string eventDesc;
  /// Listed among the past events.
  bool prevEvent = false;
};

/// One picture of the lobby's carousel.
class EventBanner : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string lobbyBannerImage;
  /// In the tables' standard time zone.
  DateTime validStartDate;
  DateTime validEndDate;
  eGameEventType::e eventType = eGameEventType::Max;
  /// What a tap opens.
  std::string parameter;
};

/// A row that names an event's token.
class IEventListData {
 public:
  virtual ~IEventListData() = default;

  const std::string& GetTokenName() const { return eventTokenLocalName; }
  const std::string& GetTokenDesc() const { return eventTokenLocalDesc; }
  Ptr<IconTableData> GetTokenIcon() const { return eventTokenImage; }
  const std::string& GetEventTicketName() const { return eventTokenName; }

  /// The key under which the player's event goods count the token.
  std::string eventTokenName;
  std::string eventTokenLocalName;
  std::string eventTokenLocalDesc;
  Ptr<IconTableData> eventTokenImage;
};

/// A reward for so many plays, laps, lines or boards.
struct EventActivityData {
  int activityValue = 0;
  Ptr<RandomBoxTableData> rewardData;
};
using EventActivities = std::vector<Ptr<EventActivityData>>;

class RouletteEventData : public GameTableData, public IEventListData {
 public:
  using GameTableData::GameTableData;

  int eventTokenCost = 0;
  /// Its elements are the wheel's sectors.
  Ptr<RandomBoxTableData> eventReward;
  EventActivities activityData;
};

/// One square of a dice board.
class DiceListData : public IEventListData {
 public:
  int step = 0;
  int eventTokenCost = 0;
  Ptr<RandomBoxTableData> eventReward;
};

class DiceEventData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::vector<Ptr<DiceListData>> diceData;
  EventActivities activityData;
};

/// One square of a bingo board.
class BingoListData : public IEventListData {
 public:
  int step = 0;
  Ptr<RandomBoxTableData> eventReward;
};

class BingoEventData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::vector<Ptr<BingoListData>> bingoData;
  /// One for each line.
  EventActivities activityData;
  EventActivities allCompleteData;
};

/// One product of an event's store.
class EventStoreListData : public IEventListData {
 public:
  eStoreItemType::e itemType = eStoreItemType::Max;
  std::string itemValue;
  int getCount = 0;
  eMissionType::e condition = eMissionType::Max;
  /// How often it can be bought; 0 is without limit.
  int conditionValue = 0;
  eCostType::e purchaseType = eCostType::Max;
  int purchaseValue = 0;
};

class EventStoreData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::vector<Ptr<EventStoreListData>> eventStoreData;
  EventActivities activityData;
};

class EventStageData : public SubStageTableData {
 public:
  std::string linkedEventTid;
  int rewardTokenCount = 0;
};

/// The stages in which an event's token is earned.
class EventDungeonData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string nameLocale;
  Ptr<IconTableData> eventImage;
  int playEventDungeonMaxCount = 0;
  /// Each stage needs the one before it.
  bool stagesStepByStep = false;
  Ptr<IconTableData> eventTitleBackImage;
  Ptr<IconTableData> prevEventImage;
  std::string rewardToken;
  /// The most tokens that it pays in all.
  int rewardTokenLimit = 0;
  std::vector<Ptr<EventStageData>> stages;
};
