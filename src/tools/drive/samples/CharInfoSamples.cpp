/*
 * Opens the screens about a character and its growth, and sends the growth requests whose results
 * the game then shows. The samples pick their subjects from the player's own lists, by fixed tids
 * or by a search, so they depend on an account that holds those characters, pieces and runes. The
 * requests act on that same account: one that uses up characters or items leaves fewer for the
 * samples after it, so the order in a script matters.
 */
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_CoreData.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_CharacterStatus.h"
#include "ui/screens/character/UIPopup_DNA.h"
#include "ui/screens/character/UIPopup_SimpleInfo_DNA.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Equip.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Rune.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Training.h"
#include "ui/screens/character/UIPopup_SkillLevelup.h"
#include "ui/screens/character/UIPopup_Tooltip.h"
#include "ui/screens/character/UIPopup_WakeupEffect.h"

namespace {

using Qv::QvUIManager;

/// The first of the player's copies of that character.
Ptr<ServerData_Actor_Client> Owned(std::string_view tid) {
  // With several copies the earliest in the list wins, so repeated calls name the same one while
  // the list is unchanged. The result is null when the player has none.
  for (const auto& character : UserDataManager::MyUserData()->CharacterList()) {
    if (character->charTid == tid) return character;
  }
  return nullptr;
}

Ptr<SkillTableData> FirstActiveSkill(const ServerData_Actor& character) {
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, character.charTid);
  // The list may hold empty places, hence the test before the type is read. Without an active
  // skill the result is null.
  for (const Ptr<SkillTableData>& skill : definition->skillList) {
    if (skill && skill->skillType == eSkillType::ACTIVE) return skill;
  }
  return nullptr;
}

void OpenGenes(std::string_view tid) { QvUIManager::OpenPopup<UIPopup_DNA>()->Init(Owned(tid)); }

void OpenSkill(std::string_view tid) {
  const auto character = Owned(tid);
  // The character is dereferenced to find its skill, so the player must own the tid that is asked
  // for.
  QvUIManager::OpenPopup<UIPopup_SkillLevelup>()->Init(character, FirstActiveSkill(*character));
}

/// The player state opens the result of a feeding itself, once the server has answered.
void FeedCharacter() {
  const auto me = UserDataManager::MyUserData();
  // The first argument is the character that grows, the list holds the unique ids of the two fed
  // to it. All three must be owned, as the ids are read straight from the records.
  me->RequestCharUpgrade(Owned("PC_007_Haneul"),
                         std::vector<int64_t>{Owned("PC_006_Tilda")->uniqueID, Owned("PC_009_Noa")->uniqueID}, {});
}

void FeedItems() {
  const auto me = UserDataManager::MyUserData();
  const auto stack = me->GetItemStateWithoutEquipments("Mat_Exp_1");
  // A new record with the same tid and the number 3 goes into the request, not the player's own
  // stack, so the amount offered doesn't depend on how many are held.
  me->RequestCharUpgrade(Owned("PC_008_Aurel"), FullUserData::ItemList{New<ServerData_Item>(stack->itemTid, 3)}, {});
}

/// Three pieces that nobody wears: the first is reinforced with the other two.
void ReinforceEquipment() {
  const auto me = UserDataManager::MyUserData();
  std::vector<Ptr<ServerData_Item_Equip>> spare;
  for (const auto& piece : me->ItemListEquips()) {
    if (piece->ownerUniqueID == kNoID) spare.push_back(piece);
    // Three are enough: if the first, third, fourth and fifth pieces are unworn, the first is
    // reinforced with the third and fourth. With fewer than three, at() below throws and no
    // request is sent.
    if (spare.size() == 3) break;
  }
  me->RequestEquipReinforce(spare.at(0), {spare.at(1)->uniqueID, spare.at(2)->uniqueID}, {});
}

/// Characters of that grade besides the one given, out of every squad, the youngest first.
std::vector<int64_t> Fellows(const ServerData_Actor& character, size_t count) {
  std::vector<int64_t> fellows;
  const auto me = UserDataManager::MyUserData();
  for (const auto& other : me->CharacterList()) {
    // Tested before a character is added, so a count of 0 gives an empty list.
    if (fellows.size() == count) break;
    if (other->uniqueID == character.uniqueID || other->grade != character.grade) continue;
    // Only copies of this one character qualify, in the order of the list. The result can be
    // shorter than count.
    if (other->charTid == "PC_009_Noa") fellows.push_back(other->uniqueID);
  }
  return fellows;
}

void AwakenCharacter() {
  const auto character = Owned("PC_007_Haneul");
  // The number comes from the growth costs, so the sample follows them when they change.
  const size_t needed = GrowthCosts::OfAwakening(*character).characters;
  UserDataManager::MyUserData()->RequestCharAwake(character, Fellows(*character, needed), {});
}

void BreakDownCharacters() {
  const auto me = UserDataManager::MyUserData();
  // Owned gives the first Noa and Fellows leaves that one out, so two go only if the player has
  // three of the same grade; the first one stays.
  me->RequestActorDecomp(Fellows(*Owned("PC_009_Noa"), 2), [](const auto&) {});
}

/// Three symbols of one grade and combining line that nobody wears, the first of which can still rise.
void CombineRunes() {
  const auto me = UserDataManager::MyUserData();
  const auto items = GameTable_Item::Instance();
  for (const auto& rune : me->ItemListRune()) {
    const auto row = items->TableData_Rune().Retrieve(rune->tId);
    // A candidate must be unworn, known to the table and have something to rise to.
    if (rune->ownerUniqueID != kNoID || !row || row->upgradeTargetTid.empty()) continue;
    std::vector<int64_t> materials;
    for (const auto& other : me->ItemListRune()) {
      if (materials.size() == 2) break;
      // The records themselves are compared, so a second rune with the same tId still counts as
      // material.
      if (other == rune || other->ownerUniqueID != kNoID) continue;
      const auto kind = items->TableData_Rune().Retrieve(other->tId);
      if (kind && kind->equipSlot == row->equipSlot && kind->grade == row->grade &&
          kind->combineGroupID == row->combineGroupID)
        materials.push_back(other->uniqueID);
    }
    // A candidate with one match, say, is given up and the next is tried. If none finds two,
    // nothing is sent.
    if (materials.size() < 2) continue;
    // Returning here keeps it to a single combination.
    return me->RequestRunCombine(rune->uniqueID, materials, {});
  }
}

/// The first squad member's first worn piece.
Ptr<ServerData_Item_Equip> WornPiece() {
  const auto me = UserDataManager::MyUserData();
  for (const auto& piece : me->ItemListEquips()) {
    // The first match in list order counts, whoever wears it, and it must have a rune slot so that
    // the card has slots to show.
    if (piece->ownerUniqueID != kNoID && piece->GetRuneSlotCount() > 0) return piece;
  }
  // Without such a piece the first in the list serves, worn or not, so the list must not be empty.
  return me->ItemListEquips().front();
}

/// The character who holds the most runes.
Ptr<ServerData_Actor_Client> RuneHolder() {
  Ptr<ServerData_Actor_Client> holder;
  // Starting below zero lets a character without runes be chosen, so the result is null only when
  // there are no characters. Ties keep the earlier one: counts of 0, 2, 2 give the second.
  int most = -1;
  for (const auto& character : UserDataManager::MyUserData()->CharacterList()) {
    const int held = static_cast<int>(std::ranges::count_if(character->rune, [](int64_t id) { return id != kNoID; }));
    if (held > most) most = held, holder = character;
  }
  return holder;
}

void OpenTooltip() {
  const auto me = UserDataManager::MyUserData();
  // The reward exists only for the display and no request is sent. It mixes invented amounts with
  // a material and a piece from the player's lists, so both lists need at least one entry.
  const auto reward = New<ServerData_CoreData>();
  reward->moneyData->moneyDefault = 5'000;
  reward->moneyData->goldDust = 30;
  reward->foodData->stack = 10;
  reward->itemData = {me->ItemListMaterial().at(0)};
  reward->itemDataEquip = {me->ItemListEquips().back()};
  QvUIManager::OpenPopup<UIPopup_Tooltip>()->OnOpen(reward, {}, "");
}

// The lambdas fix the arguments, so that one opener serves several names: OpenSkill shows three
// different states merely by the character it is given.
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
    {"CharacterCard", [] { GameManager::OnShowSimpleInfo(Owned("PC_002_Seora")); }},
    {"CharacterStats",
     [] {
       // The screen may fail to open, so it is tested before it is filled.
       if (const auto sheet = Qv::Utils::OpenScreen<UIPopup_CharacterStatus>())
         sheet->Set(Owned("PC_002_Seora"), UserDataManager::MyUserData().Get());
     }},
    {"GenesCard", [] { QvUIManager::OpenPopup<UIPopup_SimpleInfo_DNA>()->Init(Owned("PC_002_Seora")); }},
    {"EquipmentCard",
     [] {
       QvUIManager::OpenPopup<UIPopup_SimpleInfo_Equip>()->Init(UserDataManager::MyUserData().Get(), WornPiece());
     }},
    {"EquipmentCardAlone", [] { QvUIManager::OpenPopup<UIPopup_SimpleInfo_Equip>()->Init({}, WornPiece()); }},
    {"RunesCard",
     [] {
       QvUIManager::OpenPopup<UIPopup_SimpleInfo_Rune>()->Init(UserDataManager::MyUserData().Get(), RuneHolder());
     }},
    {"Tooltip", OpenTooltip},
    {"TrainingCard",
     [] {
       QvUIManager::OpenPopup<UIPopup_SimpleInfo_Training>()->Init(UserDataManager::MyUserData().Get(),
                                                                   Owned("PC_002_Seora"));
     }},
    {"WakeupStars", [] { QvUIManager::OpenPopup<UIPopup_WakeupEffect>()->Init(5); }},
    {"WakeupStarsCharacter",
     [] { QvUIManager::OpenPopup<UIPopup_WakeupEffect_Char>()->Init(std::string("PC_002_Seora"), 6); }},
};

}  // namespace
