/*
 * Fills the event tables from their sheets: first the schedule and the lists, then the banners,
 * then the content that the schedule refers to by id. Rows that share an id are gathered under one
 * board or store, and reward rows are attached to owners that are already loaded. The small
 * predicates at the top are handed to the cell readers as checks on ids that point to other rows.
 */
#include "game/content/ContentCells.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/stages/GameTable_Stage.h"

namespace {

// Searches the lists as they are at the moment of the call. The eventData rows that name a list
// are read before the eventList rows, so the id can be found only once both loops have run.
bool IsEventList(const std::string& id) {
  return FindByExactTid(GameTable_Event::Instance()->EventList(), id) != nullptr;
}

bool IsScheduled(const std::string& id) {
  return FindByExactTid(GameTable_Event::Instance()->AllEventData(), id) != nullptr;
}

// An id counts as content when any one of the five tables has it; which table that is makes no
// difference here.
bool HasContent(const std::string& id) {
  const auto events = GameTable_Event::Instance();
  return events->RoulleteData().ContainsKey(id) || events->DiceData().ContainsKey(id) ||
         events->BingoData().ContainsKey(id) || events->EventStores().ContainsKey(id) ||
         events->DungeonList().ContainsKey(id);
}

// Relies on the order of the enum: a type placed between ROULETTE and EVENTSTORE falls under the
// content check, and one placed outside of them does not.
bool NeedsContent(eGameEventType::e type) {
  return type >= eGameEventType::ROULETTE && type <= eGameEventType::EVENTSTORE;
}

void ReadToken(IEventListData& entry, const SheetRow& row) {
  entry.eventTokenName = row.Text("EventTokenType");
  entry.eventTokenLocalName = row.TextKey("EventTicketName");
  entry.eventTokenLocalDesc = row.TextKey("EventTicketDesc");
  entry.eventTokenImage = row.Icon("EventTicketIcon");
}

/// Rows that share an id are the entries of one board or store.
template <class Owner, class Entry>
Entry& AddEntry(Qv::QvTableKeyFastHash<Owner>& owners, std::vector<Ptr<Entry>> Owner::*entries, const SheetRow& row) {
  // The first row with an id creates the owner and later rows find it again, so three rows with
  // one id give one owner with three entries, in sheet order.
  Owner& owner = FindOrAdd(owners, row.Tid(), row.Tid());
  // The reference is to the entry itself and not to its slot in the vector, so it stays good when
  // the vector grows.
  Entry& entry = *(owner.*entries).emplace_back(New<Entry>());
  ReadToken(entry, row);
  return entry;
}

// Attaches a reward to its owner for each row of the sheet. The member pointer chooses the list
// that receives it, which lets bingo fill two lists through the same code. The owners must be
// loaded before this runs.
template <class Owner>
void ReadActivities(std::string_view key, const char* ownerColumn, const char* boxColumn,
                    const Qv::QvTableKeyFastHash<Owner>& owners, EventActivities Owner::*activities) {
  for (const SheetRow& row : Sheet::Rows(key)) {
    // The lookup is in the given table alone. A row whose owner is not there, or whose box is not
    // found, adds nothing, so the lists never hold an entry with a null box.
    const Ptr<Owner> owner = owners[row.Id(ownerColumn, HasContent)];
    const Ptr<RandomBoxTableData> box = owner ? Cells::Box(row, boxColumn) : nullptr;
    if (box) ((*owner).*activities).push_back(New<EventActivityData>(EventActivityData{row.Int("ActivityValue"), box}));
  }
}

}  // namespace

void GameTable_Event::Initialize() {
  LoadSchedule();
  LoadBanners();
  LoadRoulettes();
  LoadBoards();
  LoadDungeons();
  LoadStores();
}

void GameTable_Event::LoadSchedule() {
  for (const SheetRow& row : Sheet::Rows("eventData")) {
    // The type is read before the id because it decides whether the id must match a piece of
    // content; other types pass a null check.
    const eGameEventType::e type = row.Enum("EventType", eGameEventType::Max);
    EventData& event =
        *_eventData.emplace_back(New<EventData>(row.Id("Tid", NeedsContent(type) ? HasContent : nullptr)));
    event.eventType = type;
    // Both ends belong to the window: EventData::IsRunning still answers true at exactly the end
    // millisecond.
    event.validStartTIme = Cells::Millis(row, "ValidStartDateSecUTC");
    event.validEndTIme = Cells::Millis(row, "ValidEndDateSecUTC");
    event.szEventListTid = row.Id("EventListTid", IsEventList);
    event.ticketResetEnabled = row.Bool("IsTicketResetEnabled");
  }
  for (const SheetRow& row : Sheet::Rows("eventList")) {
    EventListData& list = *_eventList.emplace_back(New<EventListData>(row.Tid()));
    list.bannerImage = row.Id("BannerImage", Cells::IsTranslatedIcon);
    list.eventImage = row.Id("EventImage", Cells::IsTranslatedIcon);
    list.ticketIcon = row.Icon("TicketIconTid");
    list.eventName = row.TextKey("EventNameid");
    list.eventDesc = row.TextKey("EventDescid");
    list.prevEvent = row.Bool("PrevEvent");
  }
}

void GameTable_Event::LoadBanners() {
  for (const auto& pass : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
    // Only passes with a time limit get a banner, since the banner takes its dates from the pass.
    if (pass->conditionType != eBattlePassConditionType::TimeLimit) continue;
    EventBanner& banner = *m_eventBanner.emplace_back(New<EventBanner>(pass->TId()));
    banner.lobbyBannerImage = pass->bannerImage;
    banner.validStartDate = pass->startdate;
    banner.validEndDate = pass->enddate;
    banner.eventType = eGameEventType::BATTLEPASS;
    // The pass id serves both as the banner's id and as what a tap opens.
    banner.parameter = pass->TId();
  }
  for (const SheetRow& row : Sheet::Rows("eventBanner")) {
    EventBanner& banner = *m_eventBanner.emplace_back(New<EventBanner>(row.Tid()));
    banner.lobbyBannerImage = row.Id("LobbyBannerImage", Cells::IsTranslatedIcon);
    banner.validStartDate = Cells::Date(row, "ValidStartDateSecUTC");
    banner.validEndDate = Cells::Date(row, "ValidEndDateSecUTC");
    banner.eventType = row.Enum("EventType", eGameEventType::Max);
    // The event type has to be read first, as it decides how the parameter is checked: for a
    // dungeon it must be the id of an event list, and for other types no check is given.
    banner.parameter = row.Id("Parameter", banner.eventType == eGameEventType::DUNGEON ? IsEventList : nullptr);
  }
}

void GameTable_Event::LoadRoulettes() {
  for (const SheetRow& row : Sheet::Rows("eventRoulette")) {
    // Unlike the boards and stores, a roulette is one row, which carries its own token, cost and
    // reward box.
    const auto roulette = AddRow(_roulleteData, row);
    ReadToken(*roulette, row);
    roulette->eventTokenCost = row.Int("UsingCost");
    roulette->eventReward = Cells::Box(row, "EventRewardid");
  }
  // Runs after the loop, because each reward row looks up its roulette in the table just filled.
  ReadActivities("eventRouletteAct", "RouletteEventid", "Rewardid", _roulleteData, &RouletteEventData::activityData);
}

void GameTable_Event::LoadBoards() {
  for (const SheetRow& row : Sheet::Rows("eventDice")) {
    // Each row is one square. The token is read for every square, which is why a token lookup has
    // to go through the squares and not the boards.
    DiceListData& square = AddEntry(_diceData, &DiceEventData::diceData, row);
    square.step = row.Int("Step");
    square.eventTokenCost = row.Int("UsingCost");
    square.eventReward = Cells::Box(row, "EventRewardid");
  }
  ReadActivities("eventDiceCompl", "DiceEvent_ID", "Reward_ID", _diceData, &DiceEventData::activityData);

  for (const SheetRow& row : Sheet::Rows("eventBingo")) {
    BingoListData& square = AddEntry(_bingoData, &BingoEventData::bingoData, row);
    square.step = row.Int("Step");
    square.eventReward = Cells::Box(row, "EventRewardid");
  }
  // The two sheets share their columns but feed separate lists: rewards for lines here, rewards
  // for whole boards below.
  ReadActivities("eventBingoCompl", "BingoEvent_ID", "Reward_ID", _bingoData, &BingoEventData::activityData);
  ReadActivities("eventBingoAllCompl", "BingoEvent_ID", "Reward_ID", _bingoData, &BingoEventData::allCompleteData);
}

void GameTable_Event::LoadDungeons() {
  for (const SheetRow& row : Sheet::Rows("eventDungeon")) {
    const auto dungeon = AddRow(_dungeonList, row);
    dungeon->nameLocale = row.TextKey("EventDungeonNameid");
    dungeon->eventImage = row.Icon("EventImege");
    dungeon->playEventDungeonMaxCount = row.Int("PlayEventDungeonMaxCount");
    dungeon->stagesStepByStep = row.Bool("StagesStepByStep");
    dungeon->eventTitleBackImage = row.Icon("EventTitleBackImage");
    dungeon->prevEventImage = row.Icon("PrevEventImage");
    dungeon->rewardToken = row.Id("EventTokenType", Cells::IsEventToken);
    dungeon->rewardTokenLimit = row.Int("LimitAcquire");
  }
  for (const SheetRow& row : Sheet::Rows("eventStage")) {
    // Stages are joined to their dungeon by id, so the dungeon rows must all be in before this
    // loop. Stages keep the order of the sheet within their dungeon.
    const Ptr<EventDungeonData> dungeon = _dungeonList[row.Id("EventDungeonid", HasContent)];
    // A stage without a dungeon is dropped before it is parsed.
    if (!dungeon) continue;
    EventStageData& stage =
        *dungeon->stages.emplace_back(GameTable_Stage::ParseSubStageData<EventStageData>(row, false));
    // Names a row of the schedule, not a dungeon, so it is checked against the scheduled events.
    stage.linkedEventTid = row.Id("AssociatedEventid", IsScheduled);
    stage.rewardTokenCount = row.Int("EventTokenReward");
  }
}

void GameTable_Event::LoadStores() {
  for (const SheetRow& row : Sheet::Rows("eventStore")) {
    // Each row is one product, and rows with the same id fill the same store.
    EventStoreListData& product = AddEntry(_eventStoreData, &EventStoreData::eventStoreData, row);
    product.itemType = row.Enum("ItemType", eStoreItemType::Max);
    product.itemValue = row.Id("ItemValue", Cells::IsBox);
    product.getCount = row.Int("GetCount");
    product.conditionValue = row.Int("Condition_Value");
    product.purchaseType = row.Enum("PurchaseType", eCostType::Max);
    product.purchaseValue = row.Int("PurchaseValue");
  }
}
