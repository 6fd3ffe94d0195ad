// content/levels/**/Name.json becomes the level document "Scenario/Name", and content/levels/groups the list of trigger
// groups.

#include <algorithm>

#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "tools/pack/Csv.h"
#include "tools/pack/levels/LevelCompiler.h"

namespace Pack {
namespace {

const std::string kLevelFolder = "Scenario/";

void PackLevels(Packer& packer) {
  if (packer.Sources("definitions", ".json").empty()) return;
  // The compiler is given all the level sources at the start, before any one of them is compiled.
  LevelCompiler compiler(packer.Sources("levels", ".json"));
  std::vector<Json> groups;
  packer.ForEachSource("levels", ".json", [&](const Source& source) {
    if (LevelCompiler::IsGroup(source)) groups.push_back(Json::Object({{"DTND", compiler.Group(source)}}));
    // Only the file's name goes into the address, not its folder, so names must be unique across
    // all of content/levels.
    if (LevelCompiler::IsLevel(source))
      packer.AddEncrypted(kLevelFolder + source.Name(), AsBytes(compiler.Level(source).Dump()), source.At());
  });
  const DefinitionList& list = DefinitionLists::TriggerPrefabs;
  packer.AddEncrypted(list.Address(), AsBytes(list.Compose(std::move(groups)).Dump()), {"levels/groups"});
}

// Looks for the packed document, not its source, so the answer is right only after PackLevels has
// run. The output's key carries ".bytes", which the address given to AddEncrypted does not.
bool HasLevel(const Packer& packer, const std::string& name) {
  return packer.Output().contains(kLevelFolder + name + ".bytes");
}

bool Exists(const Packer& packer, const LevelReference& reference) {
  const std::string& id = reference.name;
  const auto isActor = [&](eActorType::e type) {
    return GameTable_Actor::Instance()->FindActorData(type, id, false) != nullptr;
  };
  using enum eTriggerParam::e;
  switch (reference.kind) {
    case SCENE: return HasLevel(packer, id);
    case ACTOR_PC: return isActor(eActorType::PC);
    case ACTOR_NPC: return isActor(eActorType::NPC);
    case ACTOR_ENPC: return isActor(eActorType::ENPC);
    case GLOBALBUFF: return GameTable_Buff::Instance()->TableData()[id] != nullptr;
    // Getting an icon back is not enough to count as a match, so its id is compared with the one
    // asked for.
    case SPRITE: return GameTable_Icon::Instance()->FindIconData(id)->CheckEqual(id);
    case PARTICLEEFFECT: return GameTable_Particle::Instance()->FindParticleData(id) != nullptr;
    case SOUND_BGM: return GameTable_BGM::Instance()->TableData()[id] != nullptr;
    case SOUND_SFX: return std::ranges::count(GameTable_SFX::Instance()->ListData(), id, &SFXTableData::TId) > 0;
    // Kinds without a case count as existing. LOCALSTRING is one of them, and CheckLevels tests it
    // through RequireText instead.
    default: return true;
  }
}

/// Any sheet with a column of levels.
void CheckStages(Packer& packer, const Source& sheet) {
  const std::vector<CsvRow> rows = ReadCsv(sheet);
  if (rows.empty()) return;
  const std::vector<std::string>& headings = rows.front().cells;
  // Without that heading, find returns the end and column equals the number of headings. The loop
  // condition then fails at once, so sheets that name no levels pass untouched.
  const size_t column = std::ranges::find(headings, "ScenarioName") - headings.begin();
  for (size_t index = 1; index < rows.size() && column < headings.size(); ++index) {
    // A row too short to reach the column makes at() throw and is not skipped.
    const std::string& level = rows[index].cells.at(column);
    if (!HasLevel(packer, level))
      packer.Error(sheet.At(rows[index].line), Format("column ScenarioName: there is no level '{0}'", level));
  }
}

void CheckLevels(Packer& packer) {
  if (packer.Sources("definitions", ".json").empty()) return;
  // The levels are compiled a second time and the documents thrown away. What counts is what the
  // compiler notes on the way, its references and templates, so the loops below must come after
  // this one.
  LevelCompiler compiler(packer.Sources("levels", ".json"));
  packer.ForEachSource("levels", ".json", [&](const Source& source) {
    if (LevelCompiler::IsGroup(source)) compiler.Group(source);
    if (LevelCompiler::IsLevel(source)) compiler.Level(source);
  });

  for (const LevelReference& reference : compiler.References()) {
    if (reference.kind == eTriggerParam::LOCALSTRING) packer.RequireText(reference.name, reference.where);
    if (!Exists(packer, reference))
      packer.Error(reference.where, Format("there is no {0} '{1}'", Enums::Name(reference.kind), reference.name));
  }
  for (const LevelCompiler::TemplateUse& use : compiler.Templates()) {
    // Templates are looked up in the packed output as well, so an address "A/B" needs an "A/B.xml"
    // there.
    if (!packer.Output().contains(use.address + ".xml"))
      packer.Error(use.where, Format("there is no template '{0}'", use.address));
  }
  // Every sheet is offered, and CheckStages itself passes over those without a column of levels.
  packer.ForEachSource("tables", ".csv", [&](const Source& sheet) { CheckStages(packer, sheet); });
}

const Step build("levels", Stage::Build, PackLevels);
const Step check("levels", Stage::Check, CheckLevels);

}  // namespace
}  // namespace Pack
