#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_DNA.h"
#include "ui/screens/character/UIPopup_SkillLevelup.h"

namespace {

using Qv::QvUIManager;

/// The first of the player's copies of that character.
Ptr<ServerData_Actor_Client> Owned(std::string_view tid) {
  for (const auto& character : UserDataManager::MyUserData()->CharacterList()) {
    if (character->charTid == tid) return character;
  }
  return nullptr;
}

Ptr<SkillTableData> FirstActiveSkill(const ServerData_Actor& character) {
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, character.charTid);
  for (const Ptr<SkillTableData>& skill : definition->skillList) {
    if (skill && skill->skillType == eSkillType::ACTIVE) return skill;
  }
  return nullptr;
}

void OpenGenes(std::string_view tid) { QvUIManager::OpenPopup<UIPopup_DNA>()->Init(Owned(tid)); }

void OpenSkill(std::string_view tid) {
  const auto character = Owned(tid);
  QvUIManager::OpenPopup<UIPopup_SkillLevelup>()->Init(character, FirstActiveSkill(*character));
}

/// The player state opens the result of a feeding itself, once the server has answered.
void FeedCharacter() {
  const auto me = UserDataManager::MyUserData();
  me->RequestCharUpgrade(Owned("PC_007_Haneul"),
                         std::vector<int64_t>{Owned("PC_006_Tilda")->uniqueID, Owned("PC_009_Noa")->uniqueID}, {});
}

void FeedItems() {
  const auto me = UserDataManager::MyUserData();
  const auto stack = me->GetItemStateWithoutEquipments("Mat_Exp_1");
  me->RequestCharUpgrade(Owned("PC_008_Aurel"), FullUserData::ItemList{New<ServerData_Item>(stack->itemTid, 3)}, {});
}

/// Three pieces that nobody wears: the first is reinforced with the other two.
void ReinforceEquipment() {
  const auto me = UserDataManager::MyUserData();
  std::vector<Ptr<ServerData_Item_Equip>> spare;
  for (const auto& piece : me->ItemListEquips()) {
    if (piece->ownerUniqueID == kNoID) spare.push_back(piece);
    if (spare.size() == 3) break;
  }
  me->RequestEquipReinforce(spare.at(0), {spare.at(1)->uniqueID, spare.at(2)->uniqueID}, {});
}

/// Characters of that grade besides the one given, out of every squad, the youngest first.
std::vector<int64_t> Fellows(const ServerData_Actor& character, size_t count) {
  std::vector<int64_t> fellows;
  const auto me = UserDataManager::MyUserData();
  for (const auto& other : me->CharacterList()) {
    if (fellows.size() == count) break;
    if (other->uniqueID == character.uniqueID || other->grade != character.grade) continue;
    if (other->charTid == "PC_009_Noa") fellows.push_back(other->uniqueID);
  }
  return fellows;
}

void AwakenCharacter() {
  const auto character = Owned("PC_007_Haneul");
  const size_t needed = GrowthCosts::OfAwakening(*character).characters;
  UserDataManager::MyUserData()->RequestCharAwake(character, Fellows(*character, needed), {});
}

void BreakDownCharacters() {
  const auto me = UserDataManager::MyUserData();
  me->RequestActorDecomp(Fellows(*Owned("PC_009_Noa"), 2), [](const auto&) {});
}

/// Three symbols of one kind that nobody wears, the first of which can still rise.
void CombineRunes() {
  const auto me = UserDataManager::MyUserData();
  const auto items = GameTable_Item::Instance();
  for (const auto& rune : me->ItemListRune()) {
    const auto row = items->TableData_Rune().Retrieve(rune->tId);
    if (rune->ownerUniqueID != kNoID || !row || row->upgradeTargetTid.empty()) continue;
    std::vector<int64_t> materials;
    for (const auto& other : me->ItemListRune()) {
      if (materials.size() == 2) break;
      if (other == rune || other->ownerUniqueID != kNoID) continue;
      const auto kind = items->TableData_Rune().Retrieve(other->tId);
      if (kind && kind->equipSlot == row->equipSlot && kind->grade == row->grade) materials.push_back(other->uniqueID);
    }
    if (materials.size() < 2) continue;
    return me->RequestRunCombine(rune->uniqueID, materials, {});
  }
}

const ScreenSampleTable kSamples{
    {"Genes", [] { OpenGenes("PC_002_Seora"); }},
    {"GenesFirstEmpty", [] { OpenGenes("PC_005_Corvin"); }},
    {"SkillLevelUp", [] { OpenSkill("PC_002_Seora"); }},
    {"SkillAtTop", [] { OpenSkill("PC_008_Aurel"); }},
    {"SkillAwaitsAwakening", [] { OpenSkill("PC_007_Haneul"); }},
    {"FeedCharacter", FeedCharacter},
    {"FeedItems", FeedItems},
    {"ReinforceEquipment", ReinforceEquipment},
    {"AwakenCharacter", AwakenCharacter},
    {"BreakDownCharacters", BreakDownCharacters},
    {"CombineRunes", CombineRunes},
};

}  // namespace
