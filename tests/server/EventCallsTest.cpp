/*
 * Plays the limited-time events and the reward videos as a client would. Tokens are placed
 * directly in the server's player state, and the clock is moved to reach an event's end, a weekday
 * or the end of a cool-down. The event and variable tables are the ones the server reads, so a
 * test that edits an entry changes how the server answers. Most checks pair an allowed call with
 * the same call refused, then compare the balance.
 */
#include "net/calls/EventCalls.h"

#include <set>

#include "base/Clock.h"
#include "game/content/events/GameTable_Event.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "support/game/ServerTest.h"

namespace {

using Boxes = FullUserData::BoxTids;

class EventCalls : public ServerTest {
 protected:
  void GiveTokens(const std::string& key, int count) {
    Arrange([&](Server::Player& player) { GameTable_Event::ToInsertData_Goods(player.state.eventGoods, key, count); });
  }
  /// Noon of the coming day of that name, or of today.
  static void MoveTo(eWeekType::e day) {
    const int today = NetworkManager::GetCurrentWeekType(eContentType::Store);
    // Adding a week before the remainder keeps the step from being negative: from day 5 to day 3
    // is (3 - 5 + 7) % 7 = 5 days ahead, and the same day gives 0.
    Clock::Advance(TimeSpan::FromDays((day - today + kDaysPerWeek) % kDaysPerWeek));
  }
  static constexpr int kDaysPerWeek = 7;
};

TEST_F(EventCalls, TheRouletteTakesTokensAndPaysItsStepsOnce) {
  const auto spin = [&](size_t times) {
    return Call(&FullUserData::RequestRoulette, "Event_Roulette", "Token_Roulette", Boxes(times, "Box_Roulette"));
  };
  const auto claim = [&] {
    return Call(&FullUserData::RequestRouletteReward, "Event_Roulette", "Reward_Cash_x50")->IsSuccess();
  };
  // Without boxes there is no reply at all, whereas a spin without tokens is answered with a
  // failure.
  EXPECT_EQ(spin(0), nullptr);
  EXPECT_FALSE(spin(1)->IsSuccess());
  GiveTokens("Token_Roulette", 10);
  EXPECT_FALSE(claim());
  EXPECT_TRUE(spin(10)->IsSuccess());
  // Read after the spins, so that the difference of 50 comes from the step reward alone.
  const int64_t gems = Me()->GetCash();
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  EXPECT_EQ(Me()->GetCash(), gems + 50);
  ExpectSameAsFreshLogin();
}

TEST_F(EventCalls, AnEventThatHasEndedSaysSo) {
  GiveTokens("Token_Roulette", 10);
  for (const auto& event : GameTable_Event::Instance()->AllEventData()) {
    // Moves the end one millisecond into the past, which is enough to close the event.
    if (event->TId() == "Event_Roulette") event->validEndTIme = Clock::UnixMilliseconds() - 1;
  }
  const auto spin = Call(&FullUserData::RequestRoulette, "Event_Roulette", "Token_Roulette", Boxes(1, "Box_Roulette"));
  EXPECT_EQ(spin->Code(), eServerResult::GameErr_EndTime);
  const auto claim = Call(&FullUserData::RequestRouletteReward, "Event_Roulette", "Reward_Cash_x50");
  EXPECT_EQ(claim->Code(), eServerResult::GameErr_EndTime);
  // A refused spin must not use up tokens.
  EXPECT_EQ(Me()->GetEventGoods("Token_Roulette")->value, 10);
}

TEST_F(EventCalls, TheClientShowsAnEventOpenAndCountsDownOnTheClockTheServerClosesItBy) {
  // The server's wall clock runs nine hours ahead of UTC, so reading the table's times on it would be hours off.
  GiveTokens("Token_Roulette", 10);
  const Ptr<EventData> roulette = *std::ranges::find_if(
      GameTable_Event::Instance()->AllEventData(), [](const auto& event) { return event->TId() == "Event_Roulette"; });
  roulette->validEndTIme = Clock::UnixMilliseconds() + 60'000;
  const auto spin = [&] {
    return Call(&FullUserData::RequestRoulette, "Event_Roulette", "Token_Roulette", Boxes(1, "Box_Roulette"))->Code();
  };

  // The synchronised clock runs two seconds ahead of the server, so the client closes first, never after.
  Clock::Advance(TimeSpan::FromSeconds(55));
  EXPECT_TRUE(roulette->IsRunning());
  // Of the 60 seconds, 55 have passed and the client's clock is 2 ahead, which leaves 3; the
  // server still sees 5 and accepts the spin.
  EXPECT_EQ(NetworkManager::CalcTimeLeftMillis(roulette->validEndTIme) / 1000, 3);
  EXPECT_EQ(spin(), eServerResult::OK_Success);

  // Now 61 seconds in, so the event has ended on both clocks.
  Clock::Advance(TimeSpan::FromSeconds(6));
  EXPECT_FALSE(roulette->IsRunning());
  EXPECT_LT(NetworkManager::CalcTimeLeftMillis(roulette->validEndTIme), 0);
  EXPECT_EQ(spin(), eServerResult::GameErr_EndTime);
}

TEST_F(EventCalls, TheDiceMoveOnFromWhereTheServerLeftThem) {
  GiveTokens("Token_Dice", 20);
  int moved = 0;
  for (int round = 0; round < 2; ++round) {
    const auto reply = Call(&FullUserData::RequestDice, "Event_Dice", "Token_Dice", 10, 7, Boxes{"Reward_Cash_x50"});
    moved += reply->moveCount;
    // Squares are numbered from 1 on a ring of 20: 23 steps in total end on 4, and 20 steps return
    // to 1. The sum runs over both rounds, so the second must start where the first stopped.
    EXPECT_EQ(reply->playerPos, moved % 20 + 1);
  }
  EXPECT_TRUE(Call(&FullUserData::RequestDiceReward, "Event_Dice", "Reward_Cash_x50")->IsSuccess());
  ExpectSameAsFreshLogin();
}

TEST_F(EventCalls, ABingoBoardFillsWithoutRepeatsAndThenBeginsAnew) {
  const Boxes boxes{"Reward_Silver_x2000"};
  const auto claimLine = [&](int64_t line) {
    return Call(&FullUserData::RequestBingoReward, "Event_Bingo", boxes, std::vector{line})->IsSuccess();
  };
  const auto claimBoard = [&] {
    return Call(&FullUserData::RequestBingoAllCompleteReward, "Event_Bingo", boxes[0])->IsSuccess();
  };
  // Enough for the 25 squares of one board and a single draw on the next.
  GiveTokens("Token_Bingo", 26);
  EXPECT_FALSE(claimLine(0));
  std::set<int> squares;
  for (int round = 0; round < 5; ++round) {
    EXPECT_FALSE(claimBoard());
    const auto reply = Call(&FullUserData::RequestBingo, "Event_Bingo", "Token_Bingo", 5, boxes);
    squares.insert(reply->rewardsInd.begin(), reply->rewardsInd.end());
  }
  // Five rounds of five draws give 25 different squares, so none was repeated. The board reward
  // was refused before each round, the last time with 20 squares filled.
  EXPECT_EQ(squares.size(), 25u);
  EXPECT_TRUE(claimLine(11));
  EXPECT_FALSE(claimLine(11));
  EXPECT_TRUE(claimBoard());

  const int64_t gems = Me()->GetCash();
  EXPECT_TRUE(Call(&FullUserData::RequestBingo, "Event_Bingo", "Token_Bingo", 1, boxes)->IsSuccess());
  // Starting the new board pays for a line completed on the old one but left unclaimed; the bound
  // is a minimum, so further gems do no harm.
  EXPECT_GE(Me()->GetCash(), gems + 20) << "the second line was never claimed";
  // This line was complete on the old board, but the claim now applies to the new one.
  EXPECT_FALSE(claimLine(0));
  ExpectSameAsFreshLogin();
}

TEST_F(EventCalls, TheEventStoreKeepsToItsOwnPricesAndLimits) {
  // A copy, so the changed price reaches the server only through the request and the table keeps
  // the real one.
  EventStoreListData cheated = *GameTable_Event::Instance()->EventStores()["Event_Festival"]->eventStoreData.at(1);
  const int price = std::exchange(cheated.purchaseValue, 1);
  const auto buy = [&](int count) {
    return Call(&FullUserData::RequestEventStore, "Event_Festival", cheated, Boxes{cheated.itemValue}, count)
        ->IsSuccess();
  };
  // Tokens for a hundred purchases, so that the limit and not the balance stops the last one.
  GiveTokens("Token_Festival", 100 * price);
  EXPECT_TRUE(buy(cheated.conditionValue));
  EXPECT_FALSE(buy(1));
  // Shows that the table's price was charged. With a price of 30 and a limit of 5, 2850 of 3000
  // tokens remain; at the price sent, 2995 would.
  EXPECT_EQ(Me()->GetEventGoods("Token_Festival")->value, (100 - cheated.conditionValue) * price);
  ExpectSameAsFreshLogin();
}

TEST_F(EventCalls, EachVideoOfADayPaysMoreUpToTheLimitAndOnlyAfterTheCoolDown) {
  MoveTo(eWeekType::Sun);
  const TimeSpan coolDown = TimeSpan::FromSeconds(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_REWARD_COOLTIME));
  const int64_t gems = Me()->GetCash();
  for (const int value : {10, 15, 20, 25}) {
    EXPECT_EQ(Call(&FullUserData::RequestRewardVideo)->rewardValue, value);
    // Stops one second short of the cool-down, where the server must still refuse; the next second
    // completes it for the following round.
    Clock::Advance(coolDown - TimeSpan::FromSeconds(1));
    EXPECT_EQ(SendRaw(New<ServerRequest_RewardVideo>())->Code(), eServerResult::GameErr_NotEndTime);
    Clock::Advance(TimeSpan::FromSeconds(1));
  }
  EXPECT_EQ(Call(&FullUserData::RequestRewardVideo)->rewardValue, 30);
  Clock::Advance(coolDown);
  EXPECT_EQ(Call(&FullUserData::RequestRewardVideo), nullptr) << "that was the last of the day";
  LogInAgain();
  // 10 + 15 + 20 + 25 + 30 = 100, read after a login so that it is the server's balance.
  EXPECT_EQ(Me()->GetCash(), gems + 100);
}

TEST_F(EventCalls, VideosArePaidOnlyAtTheWeekendWhenTheButtonOffersThem) {
  const std::pair<eWeekType::e, bool> kDays[] = {{eWeekType::Wed, false}, {eWeekType::Sat, true}};
  for (const auto& [day, isPaid] : kDays) {
    SCOPED_TRACE(static_cast<int>(day));
    MoveTo(day);
    const int64_t gems = Me()->GetCash();
    // Sent raw so that the answer for the wrong day comes from the server itself.
    const auto reply = SendRaw(New<ServerRequest_RewardVideo>());
    EXPECT_EQ(reply->IsSuccess(), isPaid) << reply->Code();
    EXPECT_EQ(reply->Code() == eServerResult::GameErr_EndTime, !isPaid);
    LogInAgain();
    EXPECT_EQ(Me()->GetCash() > gems, isPaid);
  }
}

TEST_F(EventCalls, AVideoPaysInSilverWhenTheDesignNamesNoCurrency) {
  MoveTo(eWeekType::Sun);
  // A currency name the game does not know, which makes the reward fall back to silver and leaves
  // the gems alone.
  GameTable_EnvVars::FindEnvVar(eGameEnvVar::GAME_AD_REWARD_TYPE)->varValue = std::string("Seashells");
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  const int64_t gems = Me()->GetCash();
  const auto reply = Call(&FullUserData::RequestRewardVideo);
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver + reply->rewardValue);
  EXPECT_EQ(Me()->GetCash(), gems);
}

TEST_F(EventCalls, AnEventWhoseTicketsResetStartsEachEventDayWithoutThem) {
  const auto& events = GameTable_Event::Instance()->AllEventData();
  const auto resets = *std::ranges::find_if(events, [](const auto& event) { return event->TId() == "Event_Roulette"; });
  // Set for the roulette only; the dice tokens act as the control.
  resets->ticketResetEnabled = true;
  GiveTokens("Token_Roulette", 7);
  GiveTokens("Token_Dice", 5);
  Clock::Advance(TimeSpan::FromHours(6));
  EXPECT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_EQ(Me()->GetEventGoods("Token_Roulette")->value, 7) << "the event day has not turned yet";

  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_EQ(Me()->GetEventGoods("Token_Roulette")->value, 0);
  EXPECT_FALSE(
      Call(&FullUserData::RequestRoulette, "Event_Roulette", "Token_Roulette", Boxes(1, "Box_Roulette"))->IsSuccess());
  EXPECT_EQ(Me()->GetEventGoods("Token_Dice")->value, 5) << "the dice's event keeps its tickets";
  ExpectSameAsFreshLogin();
  // The flag belongs to the event table and not to the player, so it is put back by hand.
  resets->ticketResetEnabled = false;
}

}  // namespace
