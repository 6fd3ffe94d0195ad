/*
 * Exercises what a player does with belongings: saving squads, selling, expanding the bag, wearing
 * and reinforcing equipment, and mounting, combining and breaking up runes. Each test makes its
 * own pieces with the Give helpers and then mixes refused and accepted calls, so that a refusal is
 * seen to leave the piece usable. The rule behind most checks is that one thing has one place:
 * whatever is worn, mounted or standing in a squad is not spent or held twice.
 * ExpectSameAsFreshLogin then checks that client and server have come to the same account.
 */
#include "net/calls/InventoryCalls.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/EquipmentCalls.h"
#include "net/calls/GrowthCalls.h"
#include "net/calls/RuneCalls.h"
#include "support/game/WealthyPlayerTest.h"

namespace {

using R = eServerResult;
using Ids = std::vector<int64_t>;
using Tids = std::vector<std::string>;

// Adds short forms for the two calls that need the client's objects instead of ids. They look the
// objects up at the moment of the call, so a test can hold on to plain ids throughout.
class InventoryCalls : public WealthyPlayerTest {
 protected:
  R::e Wear(int64_t character, int64_t piece, eActorEquipSlot::e slot = eActorEquipSlot::WEAPON) {
    return Call(&FullUserData::RequestActorEquipmentSet, Character(character), slot, piece);
  }
  // RequestRuneEquip has several overloads; the cast selects the one that names a character and a
  // socket.
  R::e Mount(int64_t rune, int64_t character, int slot) {
    using OnCharacter = void (FullUserData::*)(Ptr<ServerData_Item_Rune>, Ptr<ServerData_Actor_Client>, int,
                                               FullUserData::ResultCallback);
    return Call(static_cast<OnCharacter>(&FullUserData::RequestRuneEquip), Rune(rune), Character(character), slot);
  }

  // Initialised while the fixture is being constructed, so the base class must have logged in by
  // the end of its own constructor.
  const int64_t ivan = Me()->HeadCharacter()->uniqueID;
};

TEST_F(InventoryCalls, ASquadIsSavedOnlyWithOwnedAndDistinctMembers) {
  const int64_t bram = GiveCharacter("PC_003_Bram");
  // Saves the list as squad 0. A squad has three places, and kNoID marks an empty one.
  const auto save = [&](const Ids& members) {
    const auto squad = New<ServerData_Squard>();
    squad->characters.assign(members.begin(), members.end());
    return Call(&FullUserData::RequestSquadRefresh, 0, squad);
  };
  // A character that the account does not own, then one character in two places. The third list is
  // valid and puts bram first, which the check of place 0 relies on.
  EXPECT_NE(save({ivan, 999'999, kNoID}), R::OK_Success);
  EXPECT_NE(save({ivan, ivan, kNoID}), R::OK_Success);
  EXPECT_EQ(save({bram, ivan, kNoID}), R::OK_Success);
  EXPECT_EQ(Me()->GetSquad(0)->actors[0], Character(bram));
  ExpectSameAsFreshLogin();

  // Takes bram out of the squads; his place remains and holds null.
  EXPECT_EQ(Call(&FullUserData::RequestDeleteSquadAll, bram), R::OK_Success);
  EXPECT_EQ(Me()->GetSquad(0)->actors[0], nullptr);
  ExpectSameAsFreshLogin();
}

TEST_F(InventoryCalls, ASalePaysForEachThingOnceAndFreesWhatItWore) {
  const int64_t bram = GiveCharacter("PC_003_Bram");
  const int64_t worn = GiveEquipment("Equip_Weapon_R");
  const int64_t spare = GiveEquipment("Equip_Weapon_N");
  ASSERT_EQ(Wear(bram, worn), R::OK_Success);

  // The same piece listed twice must fail as a whole. The spare is still there afterwards and is
  // sold properly below.
  const auto twice = New<ServerRequest_Sell>(Me()->LastUserData());
  twice->sellEquips = {spare, spare};
  EXPECT_FALSE(SendRaw(twice)->IsSuccess());

  const int64_t silver = Silver();
  // Items are sold by tid and go as a whole stack: 50 silver for each of the kStack pieces.
  Call(&FullUserData::RequestSell, Ids{}, Tids{"Mat_Exp_1"}, Ids{}, Ids{});
  EXPECT_EQ(Silver(), silver + 50 * kStack);
  EXPECT_EQ(CountOf("Mat_Exp_1"), 0);

  // Only bram and the spare are on the list. The weapon he wore must stay in the account without
  // an owner, not vanish with him or keep pointing at him.
  Call(&FullUserData::RequestSell, Ids{bram}, Tids{}, Ids{spare}, Ids{});
  EXPECT_EQ(Character(bram), nullptr);
  EXPECT_EQ(Equipment(spare), nullptr);
  EXPECT_EQ(Equipment(worn)->ownerUniqueID, kNoID);
  ExpectSameAsFreshLogin();
}

// The sale, break-down and feeding pickers offer nobody who stands in a squad; the server takes nobody from a squad
// either, which would leave it a place short.
TEST_F(InventoryCalls, NoSaleBreakDownOrFeedingTakesAMemberOfASquad) {
  // Breaking characters down opens at this account level. Below it the refusal would say nothing
  // about squads.
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR));
  const int64_t member = GiveCharacter("PC_003_Bram");
  Arrange([&](Server::Player& player) { player.state.squadData.at(0)->characters.at(2) = member; });
  const auto sell = [&](int64_t id) {
    const auto request = New<ServerRequest_Sell>(Me()->LastUserData());
    request->sellChars = {id};
    return SendRaw(request)->IsSuccess();
  };
  const auto breakDown = [&](int64_t id) {
    const auto request = New<ServerRequest_DecompActor>(Me()->LastUserData());
    request->decompChars = {id};
    return SendRaw(request)->IsSuccess();
  };
  const auto feed = [&](int64_t id) {
    const auto request = New<ServerRequest_ActorUpgrade>(Me()->LastUserData());
    request->actorUniqueID = ivan;
    request->materials = {id};
    return SendRaw(request)->IsSuccess();
  };
  const std::pair<const char*, std::function<bool(int64_t)>> kWays[] = {
      {"sale", sell}, {"break-down", breakDown}, {"feeding", feed}};

  const Json before = StateAsJson();
  for (const auto& [name, take] : kWays) EXPECT_FALSE(take(member)) << name;
  LogInAgain();
  EXPECT_EQ(StateAsJson(), before);
  EXPECT_EQ(Me()->GetSquad(0)->actors[2], Character(member));

  // The counterpart to the refusals: each way takes a Bram who stands in no squad, so being in one
  // was the reason before. emplace_back returns the stored id, which is thus both recorded and
  // handed to the request.
  Ids taken;
  for (const auto& [name, take] : kWays) {
    EXPECT_TRUE(take(taken.emplace_back(GiveCharacter("PC_003_Bram")))) << name;
  }
  LogInAgain();
  for (const int64_t id : taken) EXPECT_EQ(Character(id), nullptr);
  EXPECT_EQ(Me()->GetSquad(0)->actors[2], Character(member));
}

TEST_F(InventoryCalls, EachExpansionIsPaidAndEndsAtItsLimit) {
  // Walks the enum from 0 until a value is no longer valid, so a type added at the end is covered
  // without a change here. A gap in the values would end the loop early.
  for (int index = 0; eExpandInvenType::IsValid(static_cast<eExpandInvenType::e>(index)); ++index) {
    const auto type = static_cast<eExpandInvenType::e>(index);
    // Buys until the first refusal. The bound of 500 ends the loop for a type without a limit, and
    // the check below then fails.
    int bought = 0;
    while (bought < 500 && Call(&FullUserData::RequestExpandInventory, type) == R::OK_Success) ++bought;
    EXPECT_GT(bought, 0) << type;
    EXPECT_LT(bought, 500) << type;
    ExpectSameAsFreshLogin();
  }
}

TEST_F(InventoryCalls, APieceFitsOneSlotOfOneCharacter) {
  const int64_t bram = GiveCharacter("PC_003_Bram");
  const int64_t sword = GiveEquipment("Equip_Weapon_R");
  const int unarmed = Character(ivan)->GetAttackPower(Me().Get());
  // A weapon does not fit slot 1; the helper's default is the weapon slot.
  EXPECT_NE(Wear(ivan, sword, static_cast<eActorEquipSlot::e>(1)), R::OK_Success);
  EXPECT_EQ(Wear(ivan, sword), R::OK_Success);
  EXPECT_GT(Character(ivan)->GetAttackPower(Me().Get()), unarmed);
  ExpectSameAsFreshLogin();

  // The result is left open on purpose of the next check: whether the sword moves to bram or stays
  // with ivan, comparing the two booleans for inequality demands that exactly one of them holds
  // it.
  Wear(bram, sword);
  EXPECT_NE(Character(ivan)->equipment[0] == sword, Character(bram)->equipment[0] == sword);
  ExpectSameAsFreshLogin();
}

TEST_F(InventoryCalls, ReinforcingConsumesOnlySparePieces) {
  const int64_t target = GiveEquipment("Equip_Weapon_SR");
  const int64_t worn = GiveEquipment("Equip_Weapon_R");
  const int64_t spare = GiveEquipment("Equip_Weapon_R");
  Wear(ivan, worn);
  // A piece in use, the target itself, and one spare counted twice. The spare must survive the
  // last case, because the accepted call needs it.
  for (const Ids& materials : {Ids{worn}, Ids{target}, Ids{spare, spare}}) {
    EXPECT_NE(Call(&FullUserData::RequestEquipReinforce, Equipment(target), materials), R::OK_Success);
  }
  EXPECT_EQ(Call(&FullUserData::RequestEquipReinforce, Equipment(target), Ids{spare}), R::OK_Success);
  EXPECT_GT(Equipment(target)->exp, 0u);
  EXPECT_EQ(Equipment(spare), nullptr);
  ExpectSameAsFreshLogin();
}

TEST_F(InventoryCalls, MountingOverARuneFreesIt) {
  const int64_t first = GiveRune("Rune_Might_1");
  const int64_t second = GiveRune("Rune_Might_2");
  // The order of the checks matters: the account level is too low first, then socket 5 is closed,
  // then a mounted rune may not go into a second socket. Mounting another rune over it is allowed
  // and frees the first.
  EXPECT_EQ(Mount(first, ivan, 0), R::GameErr_NotEnoughLevel);
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE));
  EXPECT_EQ(Mount(first, ivan, 5), R::GameErr_DisableRuneSlot);
  EXPECT_EQ(Mount(first, ivan, 0), R::OK_Success);
  EXPECT_EQ(Mount(first, ivan, 1), R::GameErr_CantUseThatEquip);
  EXPECT_EQ(Mount(second, ivan, 0), R::OK_Success);
  EXPECT_EQ(Rune(first)->ownerUniqueID, kNoID);
  ExpectSameAsFreshLogin();

  EXPECT_EQ(Call(&FullUserData::RequestRemoveAllRunesOnActor, std::vector{Character(ivan)}), R::OK_Success);
  EXPECT_EQ(Rune(second)->ownerUniqueID, kNoID);
  ExpectSameAsFreshLogin();
}

// A set symbol went into any socket before each set had sockets of its own; an older account keeps every such symbol,
// in its own socket where that is free and in the bag otherwise.
TEST_F(InventoryCalls, ASymbolSavedInASocketThatItNoLongerFitsMovesToItsOwnOrBackToTheBag) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE));
  // Tid, the socket that an older game let it into, and where it is once the account is loaded (-1: in the bag).
  const struct {
    const char* tid;
    // After loading, the sockets hold Might_1, Blaze, Might_2, nothing and Bulwark_S5. Bulwark_2
    // belongs in socket 2, which Might_2 occupies, so it goes to the bag and leaves socket 1 free
    // for Blaze, which comes from socket 3. Sockets therefore have to be handled in ascending
    // order.
    int savedIn, after;
  } symbols[] = {
      {"Rune_Might_1", 0, 0},                                  // fits any socket
      {"Rune_Bulwark_2", 1, -1},                               // its socket holds another
      {"Rune_Might_2", 2, 2},      {"Rune_Blaze_S2_1", 3, 1},  // its socket was emptied just before
      {"Rune_Bulwark_S5_1", 4, 4},
  };
  std::vector<int64_t> ids;
  for (const auto& symbol : symbols) ids.push_back(GiveRune(symbol.tid));
  // A mounted symbol is recorded twice, in the character's socket and as the symbol's owner, so
  // both are written. The checks follow without another login, which means that Arrange itself
  // must have the account loaded again.
  Arrange([&](Server::Player& player) {
    for (size_t i = 0; i < ids.size(); ++i) {
      player.Character(ivan)->rune.at(symbols[i].savedIn) = ids[i];
      player.Rune(ids[i])->ownerUniqueID = ivan;
    }
  });

  for (size_t i = 0; i < ids.size(); ++i) {
    const auto& sockets = Character(ivan)->rune;
    const auto found = std::ranges::find(sockets, ids[i]);
    // Turns the position into a socket number, with -1 for a symbol in no socket. Such a symbol
    // must still exist and have no owner.
    const int socket = found == sockets.end() ? -1 : static_cast<int>(found - sockets.begin());
    EXPECT_EQ(socket, symbols[i].after) << symbols[i].tid;
    ASSERT_TRUE(Rune(ids[i])) << symbols[i].tid;
    EXPECT_EQ(Rune(ids[i])->ownerUniqueID, socket < 0 ? kNoID : ivan) << symbols[i].tid;
  }
  EXPECT_EQ(Character(ivan)->rune.at(3), kNoID);
  ExpectSameAsFreshLogin();
  // The one in the bag goes into its own socket as any free symbol does.
  EXPECT_EQ(Mount(ids[1], ivan, 2), R::OK_Success);
  ExpectSameAsFreshLogin();
}

TEST_F(InventoryCalls, RunesAreCraftedCombinedInChainsAndBrokenUp) {
  // One combination uses up kMaterials runes and one more. A group of groups therefore needs two
  // rounds: with groups of 3, say, 9 runes of the first level give 3 of the second and those give
  // 1 of the third, all from a single call.
  constexpr size_t kGroup = ServerRequest_RuneCombine::kMaterials + 1;
  Ids runes;
  while (runes.size() < kGroup * kGroup) runes.push_back(GiveRune("Rune_Might_1"));
  Call(&FullUserData::RequestAllRuneCombine, runes);
  ExpectSameAsFreshLogin();
  ASSERT_EQ(Me()->LastUserData()->itemDataRune.size(), 1u);
  const auto result = Me()->LastUserData()->itemDataRune.front();
  EXPECT_TRUE(std::string(result->tId).ends_with("_3"));

  const int64_t dust = Me()->GetMoney(eMoneyType::RUNEDUST);
  EXPECT_TRUE(Call(&FullUserData::RequestRuneDecomp, Ids{result->uniqueID})->IsSuccess());
  // The third-level rune yields 20 dust. Crafting is measured against this new balance, so the
  // check below sees its price.
  EXPECT_EQ(Me()->GetMoney(eMoneyType::RUNEDUST), dust + 20);

  const auto crafted = Call(&FullUserData::RequestRuneCreate, true, eRuneCreateType::e{}, false);
  ASSERT_TRUE(crafted->IsSuccess());
  EXPECT_FALSE(crafted->rewards->itemDataRune.empty());
  EXPECT_LT(Me()->GetMoney(eMoneyType::RUNEDUST), dust + 20);
  ExpectSameAsFreshLogin();
}

}  // namespace
