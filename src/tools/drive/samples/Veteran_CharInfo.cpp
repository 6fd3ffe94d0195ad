#include "player/records/ActorRecords.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_UserFull.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// A gene that no cost row goes beyond.
constexpr uint8_t kTopGeneLevel = 61;
constexpr int kFirstGradeCopies = 6;
constexpr int kCombinedSymbols = 3;

Ptr<ServerData_Actor> Find(ServerData_UserFull& state, std::string_view tid) {
  for (const Ptr<ServerData_Actor>& character : state.charData) {
    if (character && character->charTid == tid) return character;
  }
  return nullptr;
}

void SetSkill(ServerData_Actor& character, int index, uint8_t level) {
  Ptr<ServerData_ActorSkill>& skill = character.skillState.at(index);
  if (!skill) skill = New<ServerData_ActorSkill>();
  skill->grade = level;
}

void SetGene(ServerData_Actor& character, int slot, std::string tid, uint8_t level) {
  Ptr<ServerData_DNA>& gene = character.dnaState.at(slot);
  if (!gene) gene = New<ServerData_DNA>();
  gene->tId = std::move(tid);
  gene->level = level;
}

}  // namespace

void GiveCharInfoBelongings(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  // A skill at its top, and one whose next level waits for an awakening.
  if (const auto aurel = Find(state, "PC_008_Aurel")) SetSkill(*aurel, 0, 10);
  if (const auto haneul = Find(state, "PC_007_Haneul")) SetSkill(*haneul, 0, 4);

  // Genes at the top and in the middle, a first slot still empty, and a spare copy that can pass a gene on.
  if (const auto seora = Find(state, "PC_002_Seora")) {
    SetGene(*seora, 0, "Gene_Attack", 3);
    SetGene(*seora, 1, "Gene_Defence", kTopGeneLevel);
    SetGene(*seora, 2, "", 0);
    const auto spare = ServerData_Actor::Create("PC_002_Seora", 20, 6);
    SetGene(*spare, 0, "Gene_Critical", 5);
    SetGene(*spare, 1, "Gene_Health", 1);
    player.AddCharacter(spare);
  }
  // Copies at the first grade, to awaken with and to break down.
  for (int copy = 0; copy < kFirstGradeCopies; ++copy)
    player.AddCharacter(ServerData_Actor::Create("PC_009_Noa", 1, 1));
  // Three symbols of the first grade that can be combined into one of the next.
  for (int copy = 0; copy < kCombinedSymbols; ++copy) {
    const auto symbol = New<ServerData_Item_Rune>();
    symbol->tId = "Rune_Might_1";
    player.AddRune(symbol);
  }
  if (const auto corvin = Find(state, "PC_005_Corvin")) {
    SetGene(*corvin, 0, "", 0);
    SetGene(*corvin, 1, "Gene_Block", 2);
  }
}
