// The definition lists under "Tables/CacheData/": those of assets come from the content's folders, and those of actors,
// buffs and projectiles from the short form in content/definitions, which docs/definitions.md describes.

#include <algorithm>

#include "game/definitions/GameConstants.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/presentation/GameTable_SpineAni.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "game/definitions/skills/GameTable_Projectile.h"
#include "tools/pack/definitions/SkillCompiler.h"

namespace Pack {
namespace {

using Slot = SkillCompiler::Slot;

constexpr float kDefaultSight = 14;

// A list gathers entries from many sources, so the whole "definitions" folder is named as its
// origin and not one file.
void AddList(Packer& packer, const DefinitionList& list, std::vector<Json> entries) {
  packer.AddEncrypted(list.Address(), AsBytes(list.Compose(std::move(entries)).Dump()), {"definitions"});
}

/// An actor's id begins with its kind: "PC_", "NPC_" or "ENPC_".
std::string KindOf(const std::string& actorID) { return actorID.substr(0, actorID.find('_')); }

std::vector<Json> AssetEntries(const Assets::Kind& assets) {
  std::vector<Json> entries;
  for (const auto& [id, address] : assets) entries.push_back(Json::Object({{"TID", id}, {"ADR", address}}));
  return entries;
}

// Each list may be added only once, so whatever shares a list has to be merged before AddList is
// called.
void AddAssetLists(Packer& packer, const Assets& assets) {
  AddList(packer, DefinitionLists::Textures, AssetEntries(assets.icons));
  AddList(packer, DefinitionLists::SkillCutScenes, AssetEntries(assets.cutIns));
  AddList(packer, DefinitionLists::SpineAnis, AssetEntries(assets.illustrations));

  std::vector<Json> models = AssetEntries(assets.models);
  // The material follows from the id alone: the model "NPC_Guard" gets "NPC". An id without an
  // underscore would give itself whole.
  for (Json& model : models) model.Set("MAT", KindOf(model["TID"].AsString()));
  AddList(packer, DefinitionLists::Models, std::move(models));

  std::vector<Json> effects = AssetEntries(assets.particles);
  // Decals have no list of their own. They go into the one for particles, after them, and the
  // "ETP" entry tells the two apart.
  for (Json& decal : AssetEntries(assets.decals)) {
    decal.Set("ETP", "Decal");
    effects.push_back(std::move(decal));
  }
  AddList(packer, DefinitionLists::Particles, std::move(effects));
}

// The element is allowed here but not stored in the row. SetSkills reads it from the same entry to
// compile the skills.
Ptr<ActorTableData> NewCharacter(const std::string& id, const Entry& entry) {
  entry.AllowOnly({"element", "weapon", "attacks", "skills", "ultimate", "counter", "dash", "chain"});
  // The battle finds the ultimate and the counter by their places after these.
  if (entry["skills"].Items().size() != GameConstants::ACTOR_SKILL_COUNT - 1)
    entry["skills"].Fail("a character has three");

  const auto character = New<ActorTableData_PC>(id);
  character->bodyType = eActorBodyType::Light;
  character->charFaceIcon = New<IconTableData>("Face_" + id);
  character->portraitScale = Vector2::One();
  character->lobbySoloSpineAniOffsetScale.fill(Vector2::One());
  character->lobbyTeamSpineAniOffsetScale.fill(Vector2::One());
  return character;
}

template <class Row>
Ptr<ActorTableData> NewBalancedActor(const std::string& id, const Entry& entry) {
  // The keys differ from a character's: ultimate, counter, dash and chain are refused here, which
  // matches SetSkills stopping early for these actors.
  entry.AllowOnly({"element", "weapon", "balance", "body", "sight", "healthBars", "attacks", "skills"});
  const auto actor = New<Row>(id);
  actor->elementType = entry["element"].Member<eActorElementType::e>();
  actor->balanceType = entry["balance"].Member<eENPCBalanceType::e>();
  // Body, sight and health bars may be left out and then become Light, 14 and 1. Element and
  // balance are read without a default.
  actor->bodyType = entry["body"].Member(eActorBodyType::Light);
  actor->cognitionRange = entry["sight"].Number(kDefaultSight);
  // The cast drops any fraction, so 2.5 health bars become 2.
  actor->gaugeMultiply = static_cast<int>(entry["healthBars"].Number(1));
  return actor;
}

// The kind is compared as a whole word, so "ENPC_" is never taken for "NPC_". No return follows
// the last line, so this relies on Fail not coming back.
Ptr<ActorTableData> NewActor(const std::string& id, const Entry& entry) {
  if (KindOf(id) == "PC") return NewCharacter(id, entry);
  if (KindOf(id) == "NPC") return NewBalancedActor<ActorTableData_NPC>(id, entry);
  if (KindOf(id) == "ENPC") return NewBalancedActor<ActorTableData_ENPC>(id, entry);
  entry.Fail("an actor's file begins with PC_, NPC_ or ENPC_");
}

// Text keys and pictures are derived from the actor's id and not written in its file: "PC_Ann" is
// named by "PC_Ann_Name" and shown by "Face_PC_Ann" and "Illust_PC_Ann". The text keys are tested
// later, by CheckActor.
void SetLooks(ActorTableData& actor, const Entry& entry, const Assets& assets) {
  const std::string& id = actor.TId();
  actor.nameLocale = id + "_Name";
  actor.nickNameLocale = id + "_Nick";
  actor.modelData = Library::Reference<ModelTableData>(assets.models, id, entry);
  actor.iconData = actor.stageIcon = New<IconTableData>("Face_" + id);
  actor.illustData = actor.lobbyIllust = New<IconTableData>("Illust_" + id);
  // The animated illustration is optional. Without one of this id the field stays as the
  // constructor left it.
  if (assets.illustrations.contains(id)) actor.spineAni = New<SpineAniTableData>(id);
  actor.deadSFX = Library::Reference<SFXTableData>(assets.sounds, "SFX_Death", entry);
}

void SetSkills(ActorTableData& actor, const Entry& entry, const Library& library) {
  const bool isPlayable = actor.GetActorDataType() == eActorType::PC;
  // The short name is what follows the last underscore, so "ENPC_Fire_Slime" gives "Slime". With
  // no underscore, npos + 1 wraps to 0 and the whole id is kept.
  const std::string name = actor.TId().substr(actor.TId().rfind('_') + 1);
  const std::string element = Enums::ToString(entry["element"].Member<eActorElementType::e>());
  // A weapon is looked up only when there are attacks or skills to compile. An actor with neither
  // may leave it out and gets an empty entry.
  const SkillCompiler compiler(library, name, isPlayable, element,
                               entry["attacks"] || entry["skills"] ? library.weapons.Named(entry["weapon"]) : Entry());

  // The order in skillList matters: attacks first, then skills, then the ultimate and the counter.
  // Attacks are also numbered from 1, as the compiler is told which one of the series it is
  // making.
  for (int number = 1; const Entry& attack : entry["attacks"].Items())
    actor.skillList.push_back(compiler.Skill(attack, Slot::Attack, number++));
  for (const Entry& skill : entry["skills"].Items()) actor.skillList.push_back(compiler.Skill(skill, Slot::Skill));
  if (!isPlayable) return;
  actor.skillList.push_back(compiler.Skill(entry["ultimate"], Slot::Ultimate));
  actor.skillList.push_back(compiler.Skill(entry["counter"], Slot::Counter));
  // The dash and the chain have fields of their own and stay out of skillList, so code that wants
  // every skill has to add them, as CheckActor does.
  actor.dragSkill = compiler.Skill(entry["dash"], Slot::Dash);
  if (entry["chain"]) actor.chainSkill = compiler.Chain(entry["chain"], actor);
}

// NewActor must come first, because it picks the row type from the file's name and SetSkills asks
// that row whether it is playable. Each actor is packed as a document of its own, and the list at
// the end holds only the addresses.
void AddActors(Packer& packer, const Library& library) {
  std::vector<Json> addresses;
  packer.ForEachSource("definitions/actors", ".json", [&](const Source& source) {
    const Entry entry(source.ParseJson(), source.file);
    const Ptr<ActorTableData> actor = NewActor(source.Name(), entry);
    SetLooks(*actor, entry, library.assets);
    SetSkills(*actor, entry, library);

    const std::string address = GameConstants::RESOURCES_ACTORDATA_ADDR + actor->TId();
    packer.AddEncrypted(address, AsBytes(actor->ToJSON().Dump()), source.At());
    addresses.emplace_back(address);
  });
  AddList(packer, DefinitionLists::Actors, std::move(addresses));
}

void AddBuffsAndProjectiles(Packer& packer, const Library& library, const Entry& buffs) {
  // What belongs to no actor has the colour of plain light.
  const SkillCompiler compiler(library, "", false, "Light", library.weapons["Magic"]);

  std::vector<Json> entries;
  // Each key is a buff's id and its value a list of abilities, compiled in the order written.
  for (const std::string& id : buffs.Keys()) {
    BuffTableData buff(id);
    for (const Entry& ability : buffs[id].Items()) buff.abils.push_back(compiler.Ability(ability));
    entries.push_back(Json::Object({{"DTND", buff.ToJSON()}}));
  }
  // The exchange hands the entries over and leaves a list that is certain to be empty, ready for
  // the projectiles. A plain move would not promise that.
  AddList(packer, DefinitionLists::Buffs, std::exchange(entries, {}));

  for (const std::string& id : library.projectiles.Keys()) {
    entries.push_back(
        Json::Object({{"TID", id}, {"DTND", compiler.Projectile(id, library.projectiles[id])->ToJSON()}}));
  }
  AddList(packer, DefinitionLists::Projectiles, std::move(entries));
}

void PackDefinitions(Packer& packer) {
  const std::vector<Source> sources = packer.Sources("definitions", ".json");
  // Content without definitions gets no lists at all, not empty ones. PackLevels and CheckTables
  // stop on the same condition.
  if (sources.empty()) return;
  // The whole address is compared, so only a file directly in content/definitions matches. A
  // missing file gives an entry around an empty Json that still carries the file's name.
  const auto shared = [&](const std::string& name) {
    const auto source = std::ranges::find(sources, name, &Source::address);
    return Entry(source == sources.end() ? Json() : source->ParseJson(), "definitions/" + name + ".json");
  };

  const Library library{Assets::Find(packer), shared("statuses"), shared("projectiles"), shared("presentations"),
                        shared("weapons")};
  AddAssetLists(packer, library.assets);
  AddActors(packer, library);
  AddBuffsAndProjectiles(packer, library, shared("buffs"));
}

const Step step("definitions", Stage::Build, PackDefinitions);

}  // namespace
}  // namespace Pack
