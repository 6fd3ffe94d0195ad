// Loads every design table with the game's own loaders, and names the file, line and column of whatever is wrong.

#include <map>
#include <optional>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/QvTableManager.h"
#include "game/definitions/GameTable.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/loading/Sheet.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/ChainSkillTableData.h"
#include "tools/pack/Csv.h"
#include "tools/pack/Packer.h"
#include "tools/pack/definitions/SkillClipCheck.h"

namespace Pack {
namespace {

/// Watches the tables load, and blames each error line on the cell that was read last.
class SheetAudit : public Tracked {
 public:
  explicit SheetAudit(Packer& packer) : _packer(packer) {
    // The sheets must be in the map before any table loads, because Place looks them up with at().
    // Dots become dashes to match the names in the cells, so "a.b" is kept as "a-b".
    for (const Source& source : packer.Sources("tables", ".csv"))
      _sheets[Strings::Replace(source.Name(), ".", "-")] = {source.file, ReadCsv(source)};
    SheetRow::onCellRead.Add(this, &SheetAudit::OnCellRead);
    Qv::QvDebug::onLog.Add(this, &SheetAudit::OnLog);
  }

  void Load(GameTable::Action load) {
    // Forgets the previous table's last cell, so that an error logged before this table has read
    // anything is not blamed on a cell of another.
    _lastCell.reset();
    try {
      load();
    } catch (const std::exception& error) {
      // An exception takes the same way as a logged error, so it is blamed on the last cell too
      // and the remaining tables still load.
      OnLog(Qv::eMessageType::Error, error.what());
    }
  }

  /// Tests the ids and text keys, which can only be done once every table is there.
  void Finish() {
    // The list is taken out first, so a cell read while the tests run goes into a fresh list and
    // does not disturb the one being walked.
    for (const SheetCell& cell : std::exchange(_references, {})) {
      // An error that the id test itself logs is then blamed on the cell under test.
      _lastCell = cell;
      if (cell.isTextKey) _packer.RequireText(cell.text, Place(cell));
      if (cell.idTest && !cell.idTest(cell.text)) Blame(cell, Format("'{0}' names nothing", cell.text));
    }
    for (const auto& [name, sheet] : _sheets) {
      // A sheet with headings and no rows is let through, since nothing in it could be lost.
      if (!sheet.wasRead && sheet.rows.size() > 1) _packer.Error({sheet.file}, "no table reads this sheet");
    }
    // From here on OnLog has nothing to blame and stays quiet, unless another cell is read.
    _lastCell.reset();
  }

  /// The row with this id in the first column, or else the sheet as a whole.
  Where RowOf(const std::string& sheetName, std::string_view id) const {
    const auto sheet = _sheets.find(sheetName);
    // A caller always gets some place to report: the row, else the file, else the folder of
    // tables.
    if (sheet == _sheets.end()) return {"tables"};
    for (const CsvRow& row : sheet->second.rows) {
      if (row.cells.front() == id) return {sheet->second.file, row.line};
    }
    return {sheet->second.file};
  }

 private:
  struct SheetFile {
    std::string file;
    std::vector<CsvRow> rows;
    bool wasRead = false;
  };

  // Keeps what follows the last slash, so "A/B/dataActor" becomes "dataActor". A name without a
  // slash is kept whole.
  static std::string NameOf(const SheetCell& cell) { return cell.sheet.substr(cell.sheet.rfind('/') + 1); }

  void OnCellRead(const SheetCell& cell) {
    _lastCell = cell;
    _sheets[NameOf(cell)].wasRead = true;
    if ((cell.isTextKey || cell.idTest) && GameTableData::IsAvailableID(cell.text)) _references.push_back(cell);
  }

  // Only errors count, and only once a cell has been read, because the place of the report comes
  // from that cell.
  void OnLog(Qv::eMessageType level, const std::string& line) {
    if (level == Qv::eMessageType::Error && _lastCell) Blame(*_lastCell, line);
  }

  Where Place(const SheetCell& cell) const {
    const SheetFile& sheet = _sheets.at(NameOf(cell));
    // The headings come first.
    return {sheet.file, cell.row + 1 < std::ssize(sheet.rows) ? sheet.rows[cell.row + 1].line : 0};
  }

  void Blame(const SheetCell& cell, std::string_view cause) {
    _packer.Error(Place(cell), Format("column {0}: {1}", cell.column, cause));
  }

  Packer& _packer;
  std::map<std::string, SheetFile> _sheets;
  std::optional<SheetCell> _lastCell;
  std::vector<SheetCell> _references;
};

void CheckVariables(Packer& packer, const SheetAudit& audit) {
  for (const eGameEnvVar::e variable : Enums::Values<eGameEnvVar::e>()) {
    if (variable == eGameEnvVar::Max || GameTable_EnvVars::FindEnvVar(variable)) continue;
    packer.Error(audit.RowOf("dataEnvVar", Enums::Name(variable)),
                 Format("{0} has no value, and would read as 0", Enums::Name(variable)));
  }
}

void CheckClips(Packer& packer, const std::vector<std::string>& addresses, const Where& row) {
  for (const std::string& address : addresses) {
    // An address that ends in NOT_EXIST_PATH is accepted without a look at the clips.
    if (address.ends_with(GameTable_SFX::NOT_EXIST_PATH) || AudioClip::Find(address)) continue;
    packer.Error(row, Format("column Address: there is no sound '{0}'", address));
  }
}

void CheckSounds(Packer& packer, const SheetAudit& audit) {
  for (const auto& [id, music] : GameTable_BGM::Instance()->TableData())
    CheckClips(packer, music->fullAddresses, audit.RowOf("miscBgm", id));
  for (const Ptr<SFXTableData>& sound : GameTable_SFX::Instance()->ListData()) {
    const Where row = audit.RowOf("miscSfx", sound->TId());
    // The sounds of two sheets end up in one table. A line of 0 means that miscSfx has no such
    // row, so miscSfxUI is searched instead.
    CheckClips(packer, sound->fullAddresses, row.line > 0 ? row : audit.RowOf("miscSfxUI", sound->TId()));
  }
}

void CheckLimitStep(Packer& packer, const LimitListData& step, const Where& group) {
  // An empty localName is taken as the sign that the step's id was not found.
  if (step.localName.empty()) packer.Error(group, Format("column LimitTid: '{0}' names nothing", step.TId()));
}

void CheckLimitSteps(Packer& packer, const SheetAudit& audit) {
  for (const auto& [id, group] : GameTable_Limit::Instance()->LimitTableData()) {
    // The blame falls on the row of the group, which is where the step's id was written, and not
    // on the step.
    for (const auto& [number, step] : group->limitList) CheckLimitStep(packer, *step, audit.RowOf("limitGroup", id));
  }
  for (const auto& [id, group] : GameTable_Limit::Instance()->EquipLimitTableData()) {
    for (const auto& [number, step] : group->equiplimitList)
      CheckLimitStep(packer, *step, audit.RowOf("equipGroup", id));
  }
}

// Null if any link is missing: the model data, its figure, the animator or the controller.
// CheckSkillClip turns that into a fault of its own.
Ptr<AnimatorController> AnimatorOf(const ActorTableData& actor) {
  const Ref<SceneObject> figure = actor.modelData ? actor.modelData->LoadedModel() : nullptr;
  const Ref<Animator> animator = figure ? figure->GetComponent<Animator>() : nullptr;
  return animator ? animator->Controller() : nullptr;
}

void CheckSkillClip(Packer& packer, const ActorTableData& actor, const SkillTableData& skill, const Where& file) {
  const Ptr<AnimatorController> animator = AnimatorOf(actor);
  const std::string fault = animator ? FindSkillClipFault(skill, *animator) : "its figure has no animator";
  if (!fault.empty()) packer.Error(file, fault);
}

void CheckActor(Packer& packer, const ActorTableData& actor) {
  const Where file{"definitions/actors/" + actor.TId() + ".json"};
  packer.RequireText(actor.nameLocale, file);
  packer.RequireText(actor.nickNameLocale, file);

  // This is a copy of the list, so the skills added below do not end up in the actor's own row.
  std::vector<Ptr<SkillTableData>> skills = actor.skillList;
  if (actor.dragSkill) skills.push_back(actor.dragSkill);
  for (const Ptr<SkillTableData>& skill : skills) CheckSkillClip(packer, actor, *skill, file);
  // The chain's skill joins only after the clips were checked, so its texts are required but its
  // clip is not tested here.
  if (actor.chainSkill) skills.push_back(actor.chainSkill->OverrideSkillData());
  for (const Ptr<SkillTableData>& skill : skills) {
    if (!skill->nameTid.empty()) packer.RequireText(skill->nameTid, file);
    if (!skill->descTid.empty()) packer.RequireText(skill->descTid, file);
  }
}

void CheckActors(Packer& packer, const SheetAudit& audit) {
  const auto actors = GameTable_Actor::Instance();
  for (const auto& ally : actors->TableData_NPC().Values()) CheckActor(packer, *ally);
  for (const auto& enemy : actors->TableData_ENPC().Values()) CheckActor(packer, *enemy);
  // Characters need two things that their definition file does not store in the row, base stats
  // and an element, so these faults point at sheets and not at the actor's file.
  for (const auto& [id, character] : actors->TableData_PC()) {
    CheckActor(packer, *character);
    if (character->growthTypeTid.empty())
      packer.Error(audit.RowOf("charBase", id), Format("{0} has no base stats", id));
    if (character->GetActorElement() == eActorElementType::None)
      packer.Error(audit.RowOf("dataActor", id), Format("{0} has no element", id));
  }
}

void CheckTables(Packer& packer) {
  if (packer.Sources("definitions", ".json").empty()) return;
  // An earlier check may have loaded some of them, unwatched.
  Qv::SingletonContainer::Release();
  SheetAudit audit(packer);
  // The audit has to exist before the first load and finish after the last one, since an id may
  // point into a table that loads later.
  for (const GameTable::Action load : GameTable::GetDesignTableActions()) audit.Load(load);
  audit.Finish();

  CheckVariables(packer, audit);
  CheckSounds(packer, audit);
  CheckLimitSteps(packer, audit);
  CheckActors(packer, audit);
}

const Step step("design tables", Stage::Check, CheckTables);

}  // namespace
}  // namespace Pack
