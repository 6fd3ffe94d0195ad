/*
 * Builds and copies self-contained squads, and lists the fields of the ranking and battle history
 * records. FromMyUserData gathers copies of the chosen characters, their equipment and the runes
 * mounted on both. The Find methods then answer from those lists, so code that works through
 * IUserDataConstruct can use the squad in place of the player it came from. CopyFrom goes on to
 * drop null and placeholder entries, which FromMyUserData may leave among the characters.
 */
#include "player/records/RankingRecords.h"

#include "game/content/missions/GameTable_Mission.h"
#include "player/records/ServerData_UserFull.h"

namespace {

// Copies each record into a new one, passing over null entries and those whose id is kNoID. The
// result shares no record with the source list.
template <class T>
Records<T> CopyRealOnes(const Records<T>& records) {
  Records<T> copies = Records<T>::Empty();
  for (const Ptr<T>& record : records) {
    if (record && record->uniqueID != kNoID) copies.push_back(record->Copy());
  }
  return copies;
}

}  // namespace

void ServerData_PvPSquad::Describe(Fields& f) {
  FIELDS(f, characters, mountedEquipments, mountedRunes, fieldBuff, userExp);
}

void ServerData_AIRankInfo::Describe(Fields& f) {
  FIELDS(f, season, posTier, posRegion, posWorld, score, prevTier, prevScore, tryCount, winCount, chainWinCount);
  OPTIONAL_FIELDS(f, tier);
}

void ServerData_AIRankEndInfo::Describe(Fields& f) {
  // This Describe hides the inherited one, so the base must be called explicitly or the standing's
  // own fields would be left out. The other derived records below do the same.
  ServerData_AIRankInfo::Describe(f);
  FIELDS(f, newScore);
  OPTIONAL_FIELDS(f, rankId, newTier);
}

void ServerData_PvPTeamState::Describe(Fields& f) {
  FIELDS(f, squard);
  OPTIONAL_FIELDS(f, uniqueID, nickname);
}

void ServerData_PvPUserState::Describe(Fields& f) {
  ServerData_PvPTeamState::Describe(f);
  FIELDS(f, rank);
}

void ServerData_AIPvPUserState::Describe(Fields& f) {
  ServerData_PvPTeamState::Describe(f);
  FIELDS(f, score, winScore, looseScore);
}

void ServerData_PvPUserRank::Describe(Fields& f) {
  FIELDS(f, position, country_cd, squard, attackPower, rewardsRecord);
  OPTIONAL_FIELDS(f, uid, name);
}

void ServerData_AIPvPUserRank::Describe(Fields& f) {
  ServerData_PvPUserRank::Describe(f);
  FIELDS(f, score, retryCount, prevRank);
}

void ServerData_TimeAttackUserRank::Describe(Fields& f) {
  FIELDS(f, position, country_cd, squard, bestScore);
  OPTIONAL_FIELDS(f, uid, name);
}

void ServerData_RankInfo_PVP::Describe(Fields& f) {
  FIELDS(f, rank);
  OPTIONAL_FIELDS(f, rankID);
}

void ServerData_RankInfo_League::Describe(Fields& f) {
  FIELDS(f, posWorld, posTier, posRegion);
  OPTIONAL_FIELDS(f, rankID, tier);
}

void ServerData_LeagueRank::Describe(Fields& f) {
  FIELDS(f, rank);
  OPTIONAL_FIELDS(f, rankid);
}

void ServerData_LeagueTier::Describe(Fields& f) { OPTIONAL_FIELDS(f, rankid, tier); }

void ServerData_RewardRecord::Describe(Fields& f) {
  FIELDS(f, count);
  OPTIONAL_FIELDS(f, nickName);
}

void ServerData_PVPGetHistory::Describe(Fields& f) {
  FIELDS(f, timestamp, prevRank, targetNowRank, mySquard, targetSquard);
  OPTIONAL_FIELDS(f, targetUid, targetNickname, challenged, didWin);
}

void ServerData_PvPSquad::CopyFrom(const ServerData_PvPSquad& original) {
  // With a placeholder in the middle of three slots, the third character moves from index 2 to
  // index 1.
  characters = CopyRealOnes(original.characters);
  RemoveRecord(characters, &ServerData_Actor::charTid, "");
  mountedEquipments = CopyRealOnes(original.mountedEquipments);
  mountedRunes = CopyRealOnes(original.mountedRunes);
  // Unlike the lists, which are replaced in any case, the present buff stays when the original has
  // none.
  if (original.fieldBuff) fieldBuff = original.fieldBuff->Copy();
  userExp = original.userExp;
}

Ptr<ServerData_PvPSquad> ServerData_PvPSquad::FromMyUserData(const std::vector<int64_t>& charUids, uint32_t userExp,
                                                             const IUserDataConstruct& owner,
                                                             Ptr<ServerData_FieldGuideBuff> fieldGuideBuff) {
  if (charUids.empty() || charUids.size() > ServerData_Squard::kSlots) return nullptr;

  const auto squad = New<ServerData_PvPSquad>();
  squad->userExp = userExp;
  // The buff is taken over as the caller's pointer, not copied as the characters and gear are.
  squad->fieldBuff = std::move(fieldGuideBuff);
  // Set up front because a squad without gear adds nothing to these lists below.
  squad->mountedEquipments = Records<ServerData_Item_Equip>::Empty();
  squad->mountedRunes = Records<ServerData_Item_Rune>::Empty();

  const auto addRunesOf = [&](const IRuneEquipable& holder) {
    for (const int64_t id : holder.GetRuneSlot()) {
      if (const auto rune = owner.FindRuneItemState(id)) squad->mountedRunes.push_back(rune->Copy());
    }
  };
  for (const int64_t uid : charUids) {
    const Ptr<ServerData_Actor> character = squad->characters.emplace_back(CopyOf(owner.FindActorState(uid)));
    // A null entry stays in the list, so the characters keep the positions of charUids; it just
    // brings no gear.
    if (!character) continue;
    // Two pieces with one rune each on a character with three runes of its own give 2 entries in
    // mountedEquipments and 5 in mountedRunes.
    for (const int64_t id : character->equipment) {
      const auto equip = owner.FindEquipmentItemState(id);
      if (!equip) continue;
      squad->mountedEquipments.push_back(equip->Copy());
      addRunesOf(*equip);
    }
    addRunesOf(*character);
  }
  return squad;
}

Ptr<ServerData_Actor> ServerData_PvPSquad::FindActorState(int64_t nUniqueID) const {
  return FindRecord(characters, &ServerData_Actor::uniqueID, nUniqueID);
}

Ptr<ServerData_Item_Equip> ServerData_PvPSquad::FindEquipmentItemState(int64_t nUniqueID) const {
  return FindRecord(mountedEquipments, &ServerData_Item_Equip::uniqueID, nUniqueID);
}

Ptr<ServerData_Item_Rune> ServerData_PvPSquad::FindRuneItemState(int64_t nUniqueID) const {
  return FindRecord(mountedRunes, &ServerData_Item_Rune::uniqueID, nUniqueID);
}

void ServerData_AIRankInfo::CopyFrom(const ServerData_AIRankInfo& original) {
  // Must be worked out before the assignment below, which overwrites season. With an own season of
  // 12, an original of -1 leaves 12 and an original of 13 gives 13.
  const int keptSeason = original.season == -1 ? season : original.season;
  *this = original;
  season = keptSeason;
}

IUserDataConstruct::StatBonuses ServerData_PvPSquad::GetFieldGuideBuffStat_Total() const {
  return fieldBuff ? GameTable_Mission::GetFieldGuideBuffStat_Total(*fieldBuff) : StatBonuses();
}
