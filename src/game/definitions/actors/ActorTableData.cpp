/*
 * Moves actor definitions between JSON and objects, and answers questions about their skills,
 * rarity and icons. CreateActorDataFromJSON picks the class from the record's kind and then has it
 * parsed. One Transfer per class serves both reading and writing, so a key and its fallback are
 * stated once; derived classes run their parent's Transfer before their own fields. Skills are
 * transferred before the chain skill, which is parsed against the actor that owns it. Precache and
 * KillPrecache work on the model, the listed skills and the drag skill.
 */
#include "game/definitions/actors/ActorTableData.h"

#include <algorithm>
#include <span>

#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/skills/ChainSkillTableData.h"

namespace {

bool IsActive(const Ptr<SkillTableData>& skill) { return skill->skillType == eSkillType::ACTIVE; }

/// A skill's id stands beside its record rather than in it.
std::string TransferSkill(RecordIO& io, std::string_view idKey, std::string_view recordKey,
                          Ptr<SkillTableData>& skill) {
  std::string id = skill ? skill->TId() : "";
  // Writing leaves the id out when there is no skill. Reading always asks for it, because the
  // child record is built with that id.
  if (io.IsReading() || skill) io.Value(idKey, id);
  io.Child(recordKey, skill, id);
  return id;
}

// The length of the span sets how many keys are handled, so a record cannot make the array longer
// or shorter.
void TransferVectors(RecordIO& io, std::string_view prefix, std::span<Vector2> vectors, Vector2 fallback) {
  for (int index = 0; Vector2 & vector : vectors) io.Value(IndexedKey(prefix, index++), vector, fallback);
}

}  // namespace

// The index is the position among active skills only: in a list of passive, A, B, skill B has
// index 1. The drag skill is told by its type and need not be in the list. Max means that the
// skill has no index.
eSkillIndexType::e eSkillIndexType::GetSkillIndexType(const Ptr<ActorTableData>& pPCData,
                                                      const Ptr<SkillTableData>& pSkillData) {
  if (!pPCData || !pSkillData) return Max;
  if (pSkillData->skillType == eSkillType::DRAG) return DRAG;
  if (!IsActive(pSkillData)) return Max;

  int position = 0;
  for (const Ptr<SkillTableData>& skill : pPCData->skillList) {
    if (!IsActive(skill)) continue;
    // Skills are matched by id, so another object with the same id counts too. The cap turns
    // positions beyond the enum into Max.
    if (skill->CheckEqual(pSkillData->TId())) return static_cast<e>(std::min<int>(position, Max));
    ++position;
  }
  return Max;
}

void ActorStatGroup::Transfer(RecordIO& io) {
  // Keys follow the order of eActorStatType. Inserting or moving an enumerator there changes which
  // stat a stored key stands for.
  for (int index = 0; float& stat : baseStats) io.Value(IndexedKey("BS", index++), stat);
}

Ptr<ActorTableData> ActorTableData::CreateActorDataFromJSON(const Json& node) {
  const std::string& id = node["TID"].AsString();
  eActorType::e type;
  // PC is the fallback kind. A kind other than the three below leaves the actor null, and null is
  // returned.
  Qv::JSONUtils::GetValueEnum(node, "AT", type, eActorType::PC);

  Ptr<ActorTableData> actor;
  if (type == eActorType::PC) actor = New<ActorTableData_PC>(id);
  if (type == eActorType::NPC) actor = New<ActorTableData_NPC>(id);
  if (type == eActorType::ENPC) actor = New<ActorTableData_ENPC>(id);
  if (actor) actor->ParseJSON(node);
  return actor;
}

void ActorTableData::Transfer(RecordIO& io) {
  // Id and kind are only written here: on reading, CreateActorDataFromJSON has already used them
  // to choose and construct the object.
  if (io.IsWriting()) {
    std::string id = TId();
    eActorType::e type = GetActorDataType();
    io.Value("TID", id);
    io.Value("AT", type);
  }
  io.Value("NML", nameLocale);
  io.Value("NNL", nickNameLocale);
  io.IconOrEmpty("ICN", iconData);
  io.IconOrEmpty("IST", illustData);
  // Reading does not touch the tag image, which keeps the value it had.
  if (io.IsWriting()) io.Row("TAG", tagImageData);
  io.IconOrEmpty("LIT", lobbyIllust);
  io.IconOrEmpty("STG", stageIcon);
  io.Row("SANI", spineAni);
  io.Row("MDL", modelData);
  io.Row("HSFX", hitSFX);
  io.Row("DSFX", deadSFX);
  TransferSkills(io);
  TransferChain(io);
  io.Value("GGM", gaugeMultiply);
  io.Value("BDT", bodyType, eActorBodyType::Light);
  io.Value("SSHT", hideSilhouette);
  io.Value("SCL", modelScale, 1);
  io.Value("CGR", cognitionRange);
  io.Value("GRIO", gameReadyIllustOffset);
}

void ActorTableData::TransferSkills(RecordIO& io) {
  // Without clearing, a second read would keep old skills in their slots and start from their ids.
  // An empty list writes no count at all.
  if (io.IsReading()) skillList.clear();
  if (io.IsReading() || !skillList.empty()) skillList.resize(io.Count("ASC", skillList.size()));
  for (int index = 0; Ptr<SkillTableData> & skill : skillList) {
    const std::string id = TransferSkill(io, IndexedKey("ASN", index), IndexedKey("AS", index), skill);
    // Each slot gets an object even if the record held only an id. Loops over skillList rely on
    // this, since they use the entries without a null check.
    if (!skill) skill = New<SkillTableData>(id);
    ++index;
  }
  // The drag skill may stay null, which is why its users test it first.
  TransferSkill(io, "DSN", "DS", dragSkill);
}

void ActorTableData::TransferChain(RecordIO& io) {
  if (io.IsWriting() && chainSkill) {
    std::string id = chainSkill->TId();
    io.Value("CNSKI", id);
    io.Target().Set("CNSKD", chainSkill->ToJSON());
  }
  // Transfer calls this after TransferSkills, so the actor passed to ParseJSON already has its
  // skill list. If CNSKD is not an object, chainSkill is left alone.
  if (io.IsReading() && io.Source()["CNSKD"].IsObject()) {
    chainSkill = New<ChainSkillTableData>(io.Source()["CNSKI"].AsString());
    chainSkill->ParseJSON(*this, io.Source()["CNSKD"]);
  }
}

std::string ActorTableData::CombineNameFullstring(int /*nLevel*/) const {
  return Qv::UIUtils::Format(GameConstants::UI_FORMAT_ACTORNAME, Qv::QvLocaleTable::GetLocalstring(nickNameLocale),
                             Qv::QvLocaleTable::GetLocalstring(nameLocale));
}

// Searches the listed skills only; the drag skill is not found here. Gives null when no id
// matches.
Ptr<SkillTableData> ActorTableData::FindSkillData(std::string_view szID) const {
  const auto found = std::ranges::find_if(skillList, [szID](const auto& skill) { return skill->CheckEqual(szID); });
  return found == skillList.end() ? nullptr : *found;
}

Ptr<SkillTableData> ActorTableData::GetUltimateSkill() const {
  // Searching from the back skips passives at the end: A, B, passive gives B. Without an active
  // skill the result is null.
  const auto found = std::find_if(skillList.rbegin(), skillList.rend(), IsActive);
  return found == skillList.rend() ? nullptr : *found;
}

int ActorTableData::GetNonAttackSkillCount() const {
  // Passive skills do not count. Two active skills, one passive and a drag skill give 3.
  return static_cast<int>(std::ranges::count_if(skillList, IsActive)) + (dragSkill ? 1 : 0);
}

// Loads one thing after another and calls back after the last. The coroutine goes on using this
// actor between its waits, so the actor must outlive it.
Routine ActorTableData::Precache(Callback<> pOnComplete) {
  co_await PrecacheAndWait(modelData);
  // The skills get no callback because co_await already tells when each has finished.
  for (const Ptr<SkillTableData>& skill : skillList) co_await skill->Precache(nullptr);
  if (dragSkill) co_await dragSkill->Precache(nullptr);
  pOnComplete();
}

void ActorTableData::KillPrecache() {
  KillPrecacheOf(modelData);
  for (const Ptr<SkillTableData>& skill : skillList) skill->KillPrecache();
  KillPrecacheOf(dragSkill);
}

eActorElementType::e ActorTableData_PC::GetActorElement() const {
  // The element comes from the character list, not from this actor's own record; an unlisted
  // character has None.
  const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(TId());
  return listed ? listed->defaultElementType : eActorElementType::None;
}

void ActorTableData_PC::Transfer(RecordIO& io) {
  ActorTableData::Transfer(io);
  io.Row("CFI", charFaceIcon);
  // The equipment icons are written but not read back here.
  if (io.IsWriting()) {
    io.Row("EWI", equipWeaponIcon);
    io.Row("EAI", equipArmorIcon);
    io.Row("ECI", equipAccessoryIcon);
  }
  io.Value("PTO", portraitOffset, {-20, -20});
  io.Value("PTS", portraitScale, Vector2::One());
  TransferVectors(io, "LIO", lobbyIllustOffset, Vector2::Zero());
  TransferVectors(io, "LI1", lobbySoloSpineAniOffset, Vector2::Zero());
  TransferVectors(io, "LI2", lobbyTeamSpineAniOffset, Vector2::Zero());
  // Scales fall back to one, not zero, so that a missing entry leaves the size unchanged.
  TransferVectors(io, "LI3", lobbyTeamSpineAniOffsetScale, Vector2::One());
  TransferVectors(io, "LI4", lobbySoloSpineAniOffsetScale, Vector2::One());
}

Ptr<Sprite> ActorTableData_PC::GetEquipIcon(eActorEquipSlot::e eSlot) const {
  Ptr<IconTableData> icon;
  if (eSlot == eActorEquipSlot::WEAPON) icon = equipWeaponIcon;
  if (eSlot == eActorEquipSlot::ARMOR) icon = equipArmorIcon;
  if (eSlot == eActorEquipSlot::ACCESSORY) icon = equipAccessoryIcon;
  // A slot without an icon, or one that is not among the three, gives null.
  return icon ? icon->LoadedSprite() : nullptr;
}

int ActorTableData_PC::GetRarity() const {
  constexpr std::array kRarities{"N", "R", "SR", "SSR"};
  const std::vector<std::string> parts = Strings::Split(characterRarity, '_');
  // "A_B_SR" splits into three parts, and "SR" stands at index 2 of the list. Text with fewer
  // parts, or with an unknown third part, gives 0, the same as N.
  if (parts.size() < 3) return 0;
  const auto found = std::ranges::find(kRarities, parts[2]);
  return found == kRarities.end() ? 0 : static_cast<int>(found - kRarities.begin());
}

void BalancedActorTableData::Transfer(RecordIO& io) {
  ActorTableData::Transfer(io);
  io.Value("BT", balanceType, eENPCBalanceType::ENPC_Type_Range_Default);
  io.Value("ET", elementType, eActorElementType::Water);
}
