/*
 * Builds lookup tables from content ids to resource addresses by listing the source folders. Find
 * fills the kinds one after another, largely through Enter, which reports an id used twice within
 * a kind. Such a clash goes to the packer and the search continues, while an unreadable file or a
 * malformed sheet throws out of Find.
 */
#include "tools/pack/definitions/Assets.h"

#include "base/Format.h"
#include "base/Text.h"
#include "tools/pack/Csv.h"

namespace Pack {
namespace {

void Enter(Packer& packer, Assets::Kind& kind, const Source& source, std::string_view addressPrefix) {
  // The first file keeps the id: art/icons/items/Gold.svg enters Gold as icons/items/Gold, and a
  // second Gold.svg in another folder is only reported.
  const auto [entry, isNew] = kind.emplace(source.Name(), std::string(addressPrefix) + source.address);
  if (!isNew) packer.Error(source.At(), Format("its id '{0}' is already that of {1}", entry->first, entry->second));
}

void FindEffects(Packer& packer, Assets& assets, const std::string& folder) {
  for (const Source& effect : packer.Sources("templates/" + folder, ".xml")) {
    // The name is tested before the folder, so an FX_CutIn effect inside Decal/ still counts as a
    // cut-in.
    Assets::Kind& kind = effect.Name().starts_with("FX_CutIn")  ? assets.cutIns
                         : effect.address.starts_with("Decal/") ? assets.decals
                                                                : assets.particles;
    Enter(packer, kind, effect, folder + "/");
  }
}

}  // namespace

Assets Assets::Find(Packer& packer) {
  Assets assets;
  for (const Source& icon : packer.Sources("art/icons", ".svg")) Enter(packer, assets.icons, icon, "icons/");

  for (const Source& figure : packer.Sources("templates/Figures", ".xml")) {
    const std::string& id = figure.address;
    // Figures with another prefix get neither a model entry nor portraits.
    if (!id.starts_with("PC_") && !id.starts_with("NPC_") && !id.starts_with("ENPC_")) continue;
    Enter(packer, assets.models, figure, "Figures/");
    // Portraits are painted from the model when they are first needed.
    assets.icons["Face_" + id] = "Portraits/Face/" + id;
    assets.icons["Illust_" + id] = "Portraits/Illust/" + id;
  }

  FindEffects(packer, assets, "Effects");
  FindEffects(packer, assets, "Models/Effect");
  for (const Source& illustration : packer.Sources("templates/Illustrations", ".xml")) {
    Enter(packer, assets.illustrations, illustration, "Illustrations/");
  }

  for (const Source& sheet : packer.Sources("tables", ".csv")) {
    if (!sheet.Name().starts_with("miscSfx")) continue;
    // Rows are as wide as the headings, so at(1) throws only for a sheet with a single column.
    for (const CsvRow& row : ReadCsv(sheet)) assets.sounds[row.cells.at(0)] = row.cells.at(1);
  }
  return assets;
}

}  // namespace Pack
