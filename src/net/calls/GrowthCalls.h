/*
 * Declares the requests that raise a single character and the `GrowthCosts` functions that price
 * those steps. Requests built on `ServerRequest_OnActor` inherit the id of the character they act
 * on and add only what their step needs, such as a slot, a skill or a list of materials. The
 * pricing functions read the character's present state and return either a bare `Price` or a
 * `GrowthCost` that also holds items and a number of characters. A caller gets the cost first and
 * then passes the player to its `Check` for a verdict.
 */
#pragma once

#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/growth/UpgradeMaterial.h"
#include "net/IServerOperation.h"
#include "net/Price.h"
#include "net/calls/RewardReplies.h"

// The calls that raise one character: level, grade, transcendence, training, genes and skills.

/// What one step of growth takes.
struct GrowthCost {
  // Stays at its default until a table row or one of the `GrowthCosts` functions fills it.
  Price price;
  IGameTableData_UpgradeMaterial::List materials;
  /// Other characters to give up.
  int characters = 0;

  GrowthCost() = default;
  // Takes money and items from a table row and leaves `characters` at 0. Steps that also use up
  // characters start from the default constructor and set that count themselves.
  explicit GrowthCost(const IGameTableData_Upgradable& row)
      : price(row.costType, row.costValue), materials(row.reqMaterials) {}

  /// The money first, then the items.
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const;
};

// Common base for requests about one owned character. The inherited constructors let derived
// requests be built with the same arguments as `ServerRequest_UpdateProfile`.
struct ServerRequest_OnActor : ServerRequest_UpdateProfile {
  using Base = ServerRequest_UpdateProfile;
  using Base::Base;
  // Starts as `kNoID`, so a request that was never filled in names no character.
  int64_t actorUniqueID = kNoID;
  PACKET_FIELDS(actorUniqueID)
};

// Feeds by a plain list of ids, the same shape that the first `GrowthCosts::OfFeeding` overload
// prices.
struct ServerRequest_ActorUpgrade : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ActorUpgrade, ServerRequest_OnActor, ServerResponse_Game)
  NullableList<int64_t> materials;
  PACKET_FIELDS(materials)
};

// Feeds by item records, which carry a stack count as well as an item id. The second `OfFeeding`
// overload multiplies by that count.
struct ServerRequest_ActorUpgradeRenewal : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ActorUpgradeRenewal, ServerRequest_OnActor, ServerResponse_Game)
  Records<ServerData_Item> usedItemList;
  PACKET_FIELDS(usedItemList)
};

struct ServerRequest_ActorWakeUp : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ActorWakeUp, ServerRequest_OnActor, ServerResponse_Game)
  NullableList<int64_t> material;
  PACKET_FIELDS(material)
};

struct ServerRequest_ActorTrans : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ActorTrans, ServerRequest_OnActor, ServerResponse_Game)
  NullableList<int64_t> material;
  PACKET_FIELDS(material)
};

struct ServerRequest_ActorReinforce : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ActorReinforce, ServerRequest_OnActor, ServerResponse_Game)
};

struct ServerRequest_ActorLimitBreak : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ActorLimitBreak, ServerRequest_OnActor, ServerResponse_Game)
};

struct ServerRequest_ChangeHeadChar : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_ChangeHeadChar, ServerRequest_OnActor, ServerResponse_Game)
};

// Extends the usual game reply with the rewards of the trade.
struct ServerResponse_CharPieceTrade : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Purchase)
  Ptr<ServerData_CoreData> rewards;
  PACKET_FIELDS(rewards)
};

// Identifies the character by table id and not by the unique id of an owned one, so it does not
// derive from `ServerRequest_OnActor`.
struct ServerRequest_CharPieceTrade : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_CharPieceTrade, ServerRequest_UpdateProfile, ServerResponse_CharPieceTrade)
  std::string charTid;
  PACKET_FIELDS(charTid)
};

struct ServerResponse_GetAttackPower : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Abstract)
  int attackPower = 0;
  PACKET_FIELDS(attackPower)
};

struct ServerData_PvPSquad;
// Derives straight from `IServerRequest`, and its reply straight from `IServerResponse`, so
// neither carries the profile part that the growth steps share.
struct ServerRequest_GetAttackPower : IServerRequest {
  SERVER_REQUEST(ServerRequest_GetAttackPower, IServerRequest, ServerResponse_GetAttackPower)
  PATH_WORD("getcombatpower")
  Ptr<ServerData_PvPSquad> actorInfo;
  // `ServerData_PvPSquad` is only forward-declared here, so the body has to live where the full
  // type is known.
  void Describe(Fields& f) override;
};

struct ServerRequest_OnTrainingSlot : ServerRequest_OnActor {
  using Base = ServerRequest_OnActor;
  using Base::Base;
  // Defaults to 0, which is a real index, so a caller must set it and cannot rely on the default
  // to mark a missing choice.
  int trainingIndex = 0;
  PACKET_FIELDS(trainingIndex)
};

struct ServerRequest_ActorTraining : ServerRequest_OnTrainingSlot {
  SERVER_REQUEST(ServerRequest_ActorTraining, ServerRequest_OnTrainingSlot, ServerResponse_Game)
};

struct ServerRequest_ActorTrainingInstantComp : ServerRequest_OnTrainingSlot {
  SERVER_REQUEST(ServerRequest_ActorTrainingInstantComp, ServerRequest_OnTrainingSlot, ServerResponse_Game)
};

struct ServerRequest_ActorTrainingReset : ServerRequest_OnTrainingSlot {
  SERVER_REQUEST(ServerRequest_ActorTrainingReset, ServerRequest_OnTrainingSlot, ServerResponse_Game)
};

struct ServerRequest_DNAUpgrade : ServerRequest_OnActor {
  // -1 lies outside the index range and marks a slot not yet chosen.
  SERVER_REQUEST(ServerRequest_DNAUpgrade, ServerRequest_OnActor, ServerResponse_Game)
  int slotIndex = -1;
  PACKET_FIELDS(slotIndex)
};

struct ServerRequest_DNAInvestExtra : ServerRequest_OnActor {
  SERVER_REQUEST(ServerRequest_DNAInvestExtra, ServerRequest_OnActor, ServerResponse_Game)
  int dnaIndex = -1;
  PACKET_FIELDS(dnaIndex)
};

struct ServerRequest_DNATransition : ServerRequest_OnActor {
  // The giving character. It is separate from the inherited `actorUniqueID`, so the request holds
  // two ids that must not be swapped.
  SERVER_REQUEST(ServerRequest_DNATransition, ServerRequest_OnActor, ServerResponse_Game)
  int64_t sourceActorID = kNoID;
  int slotIndex = -1;
  PACKET_FIELDS(sourceActorID, slotIndex)
};

struct ServerRequest_SkillWakeUp : ServerRequest_OnActor {
  // `Max` is the end marker of the enum and not a skill, so it stands for no choice.
  SERVER_REQUEST(ServerRequest_SkillWakeUp, ServerRequest_OnActor, ServerResponse_Game)
  eSkillIndexType::e skillType = eSkillIndexType::Max;
  PACKET_FIELDS(skillType)
};

/// What each step costs, for the screens, the checks and the server alike. A step without a row throws.
namespace GrowthCosts {

/// The highest limit step, for characters and equipment.
inline constexpr int kTopLimit = 6;

Price OfFeeding(const ServerData_UserFull& player, const std::vector<int64_t>& materialCharacters);
Price OfFeeding(const std::vector<Ptr<ServerData_Item>>& experienceItems);
GrowthCost OfAwakening(const ServerData_Actor& character);
GrowthCost OfTranscendence(const ServerData_Actor& character);
GrowthCost OfReinforcing(const ServerData_Actor& character);
Price OfTraining(const ServerData_ActorTraining& slot);
// Depends on the time left in the slot, so the price can differ between two calls. Ask again just
// before paying and do not keep an old quote.
Price OfFinishingTraining(const ServerData_ActorTraining& slot);
GrowthCost OfGeneLevel(const ServerData_DNA& gene);
GrowthCost OfGeneInjection(const ServerData_Actor& character, int slot);
Price OfGeneTransfer();
GrowthCost OfSkillLevel(const ServerData_Actor& character, eSkillIndexType::e skill);

}  // namespace GrowthCosts
