// What no single cell shows: boxes that cannot give anything, and the boxes that the attendance document names.

#include "base/Format.h"
#include "game/content/ContentCells.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Attendance.h"
#include "tools/pack/Packer.h"

namespace {

using namespace Pack;

// Finds the row whose first cell is the id. The line break before it and the comma after it keep
// "Box_1" from matching "Box_10" or a cell further along a row. Without a match the place is just
// the tables folder.
Where RowOfBox(const std::vector<Source>& sheets, const std::string& tid) {
  for (const Source& sheet : sheets) {
    const size_t offset = sheet.text.find("\n" + tid + ",");
    // Accepts "rndBox" and "rndBox.more" but not "rndBoxElem", whose rows carry box ids too.
    const bool listsBoxes = sheet.Name() == "rndBox" || sheet.Name().starts_with("rndBox.");
    // One past the line break, so that the place is the row itself and not the end of the line
    // before.
    if (listsBoxes && offset != std::string::npos) return sheet.AtOffset(offset + 1);
  }
  return {"tables"};
}

// An empty result means no fault. The order matters: any box needs elements, but one that gives
// everything or lets the player choose never draws, so it leaves before the draw count and weights
// are looked at.
std::string_view FaultOf(const RandomBoxTableData& box) {
  if (box.elements.empty()) return "has no elements";
  if (box.allReceive || box.isSelectBox) return {};
  if (box.dropCountMin < 1) return "may draw nothing: DropMin is below 1";
  // Looked for apart from the total, which can hide it: weights of 5 and -3 still add up to 2.
  const bool hasNegativeWeight = std::ranges::any_of(box.elements, [](const auto& e) { return e->dropPriority < 0; });
  return hasNegativeWeight || box.TotalPriority() == 0 ? "draws, but its elements have no usable Probability" : "";
}

void CheckBoxes(Packer& packer) {
  const std::vector<Source> sheets = packer.Sources("tables", ".csv");
  for (const auto& [tid, box] : GameTable_RandomBox::Instance()->TableData()) {
    const std::string_view fault = FaultOf(*box);
    if (!fault.empty()) packer.Error(RowOfBox(sheets, tid), Format("the box {0} {1}", tid, fault));
  }
}

// Reads the record with the game's own conversion, then reports a board without rewards and each
// reward id that is not a box.
void CheckBoard(Packer& packer, const Source& document, const Json& record) {
  const Ptr<AttendanceTableData> board = GameTable_Attendance::JsonToData(record);
  if (board->FindRewardsData(0).empty()) packer.Error(document.At(record.Line()), board->TId() + " has no rewards");
  for (const auto& set : board->rewards) {
    for (const std::string& tid : set) {
      if (Cells::IsBox(tid)) continue;
      // The quotes keep the id from being found inside a longer one.
      packer.Error(document.AtOffset(document.text.find('"' + tid + '"')), Format("\"{0}\" names no box", tid));
    }
  }
}

const Step step("rewards", Stage::Check, [](Packer& packer) {
  // Boxes name characters, so content without definitions has none.
  if (packer.Sources("definitions", ".json").empty()) return;
  CheckBoxes(packer);
  packer.ForEachSource("tables", ".json", [&](const Source& document) {
    // Other JSON documents among the tables are passed over.
    if ("Tables/" + document.address != GameTable_Attendance::kAddress) return;
    const Json groups = document.ParseJson();
    for (int group = 0; group < groups.Count(); ++group) {
      for (int index = 0; index < groups[group].Count(); ++index) {
        // The document is an array of groups, each an array of records. Every record is tried by
        // itself, with its own line as the place.
        const Json& record = groups[group][index];
        packer.Try(document.At(record.Line()), [&] { CheckBoard(packer, document, record); });
      }
    }
  });
});

}  // namespace
