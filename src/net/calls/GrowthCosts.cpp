/*
 * Works out what each growth step costs by looking up the row for the character's present level,
 * grade or slot and turning it into a `Price` or `GrowthCost`. Nothing is changed or cached here,
 * so a cost describes the state passed in and must be fetched again after a step succeeds.
 * `GrowthCost::Check` then compares such a cost with what the player owns.
 */
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "game/definitions/growth/GameTable_ActorUpgradeMat.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "net/NetworkManager.h"
#include "net/calls/GrowthCalls.h"

using Env = GameTable_EnvVars;

eServerResult::e GrowthCost::Check(const ServerData_UserFull& player, const ServerData_Actor& character) const {
  // Money is judged first and its verdict is returned unchanged, so a player short of both money
  // and items hears about the money.
  if (const eServerResult::e verdict = price.Check(player); verdict != eServerResult::OK_Success) return verdict;
  // The entry is resolved through the character's table id because the same row can ask for a
  // different item per character. With `reqCount` 3 and 2 owned the verdict is
  // `GameErr_NotEnoughMaterial`. An empty list passes.
  const bool hasMaterials = std::ranges::all_of(materials, [&](const auto& material) {
    return player.GetItemCount(material->GetItem(character.charTid)->TId()) >= material->reqCount;
  });
  return hasMaterials ? eServerResult::OK_Success : eServerResult::GameErr_NotEnoughMaterial;
}

namespace GrowthCosts {

// Shared by awakening and transcendence. The flag selects the key, `grade` or `trans`, and also
// the function that writes the currency and amount into `cost.price` through its last two
// arguments.
static GrowthCost OfRank(const ServerData_Actor& character, bool awakening) {
  const auto row = GameTable_ActorUpgradeMat::Instance()->FindMaterialData(
      character, awakening, awakening ? character.grade : character.trans);
  GrowthCost cost;
  cost.materials = row->reqMaterials;
  cost.characters = row->reqSameGradeCharCount;
  (awakening ? Env::GetGradeUpCost : Env::GetTranscedenceCost)(character, cost.price.type, cost.price.amount);
  return cost;
}

GrowthCost OfAwakening(const ServerData_Actor& character) { return OfRank(character, true); }

GrowthCost OfTranscendence(const ServerData_Actor& character) { return OfRank(character, false); }

Price OfFeeding(const ServerData_UserFull& player, const std::vector<int64_t>& materialCharacters) {
  // Starts from zero in the configured currency, so an empty list still yields a price with a
  // valid type.
  Price price = Price::InMoneyOf(eGameEnvVar::USER_CHAR_LVUP_COST_TYPE, 0);
  // Each id must belong to this player, since the character found is dereferenced at once.
  for (const int64_t id : materialCharacters)
    price.amount += Env::GetUsingActorMaterialCost(*player.FindActorState(id));
  return price;
}

Price OfFeeding(const std::vector<Ptr<ServerData_Item>>& experienceItems) {
  Price price = Price::InMoneyOf(eGameEnvVar::USER_CHAR_LVUP_COST_TYPE, 0);
  for (const Ptr<ServerData_Item>& used : experienceItems) {
    const auto row = GameTable_Item::Instance()->FindItemData(used->itemTid).As<GameItemData_Material>();
    // With 3 items worth 100 each and a ratio of 0.5, this gives 300 and the entry adds 150 to the
    // price.
    const auto experience = static_cast<float>(used->stackCount * Env::GetUsingItemMaterialCost(*row));
    // The conversion to a whole number happens per entry and not on the total, so splitting a
    // stack over several entries can change the sum slightly.
    price.amount += Math::ToInt64(Env::GetVarFloat(eGameEnvVar::USER_CHAR_LVUP_COST_RATIO) * experience);
  }
  return price;
}

GrowthCost OfReinforcing(const ServerData_Actor& character) {
  return GrowthCost(*GameTable_ActorReinforce::Instance()->FindCostByLevel(character, character.reinforce, true));
}

Price OfTraining(const ServerData_ActorTraining& slot) {
  const Ptr<ActorTrainingCostData> row = GameTable_ActorTraining::Instance()->GetTrainCostData(slot.level);
  return {row->costType, row->cost};
}

Price OfFinishingTraining(const ServerData_ActorTraining& slot) {
  // The row is chosen by the time left until `trainEndStp`, converted to client time first.
  const auto row =
      GameTable_ActorTraining::Instance()->GetInstantComplteCostData(NetworkManager::EndTimeToClient(slot.trainEndStp));
  return {row->costType, row->cost};
}

GrowthCost OfGeneLevel(const ServerData_DNA& gene) {
  return GrowthCost(*GameTable_DNA::Instance()->GetDNACostData(gene.level));
}

GrowthCost OfGeneInjection(const ServerData_Actor& character, int slot) {
  GrowthCost cost;
  Ptr<GameItemData_Material> item;
  int64_t count = 0;
  // Fills the item, its count and the money through its arguments. An item left null means there
  // is no such slot, which the next line turns into an exception.
  GameTable_DNA::Instance()->GetUnlockMaterial(character, slot, item, count, cost.price.type, cost.price.amount);
  if (!item) throw std::out_of_range("no such gene slot");
  // Wraps the single item as a one-entry list, so `GrowthCost::Check` can treat it like the
  // materials of a table row.
  cost.materials = {New<IGameTableData_UpgradeMaterial>(item, nullptr)};
  cost.materials.front()->reqCount = static_cast<int>(count);
  return cost;
}

Price OfGeneTransfer() {
  // A flat price from the settings. It takes no character because neither grade nor level affects
  // it.
  return {Env::GetVarCostType(eGameEnvVar::DNA_METASTASIS_COST_TYPE, eCostType::Max),
          Env::GetVarInt(eGameEnvVar::DNA_METASTASIS_COST)};
}

GrowthCost OfSkillLevel(const ServerData_Actor& character, eSkillIndexType::e skill) {
  // The skill's present grade picks the row within that skill's group. `at` throws if the
  // character has no state for the skill.
  return GrowthCost(*GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(skill)->FindDataByLevel(
      character.skillState.at(skill)->grade));
}

}  // namespace GrowthCosts
