#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// The collection's second character, of the highest grade, comes again at the level where it may transcend.
constexpr size_t kTranscender = 1;
/// The collection's eighth character comes twice more at its grade, as spares to pick or to part with.
constexpr size_t kSpare = 7;
constexpr int kSpareCopies = 2;

Ptr<ServerData_Actor> AddCopy(Server::Player& player, const std::string& tid, int level, int grade) {
  const auto copy = ServerData_Actor::Create(tid, level, grade);
  return copy ? player.AddCharacter(copy) : nullptr;
}

}  // namespace

void GiveVeteranGrowth(Server::Player& player) {
  const auto& collection = GameTable_PCActorList::Instance()->SerializedData();
  if (collection.size() <= kSpare) return;
  const std::string& transcender = collection[kTranscender]->pcActorTid;
  const int transLevel = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LEVEL);
  if (const auto ready = AddCopy(player, transcender, transLevel, 0)) ready->grade = ready->GetMaxGrade();
  const Ptr<ServerData_Actor> spareOf =
      FindRecord(player.state.charData, &ServerData_Actor::charTid, collection[kSpare]->pcActorTid);
  for (int i = 0; spareOf && i < kSpareCopies; ++i) {
    AddCopy(player, spareOf->charTid, spareOf->GetCurLevel(), spareOf->grade);
  }
}
