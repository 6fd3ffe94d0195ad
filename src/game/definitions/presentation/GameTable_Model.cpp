/*
 * Fills the model table from the Models list and loads a model's template only when it is first
 * wanted. Precache and KillPrecache bracket the time for which a warmed-up template is kept.
 */
#include "game/definitions/presentation/GameTable_Model.h"

#include "framework/core/data/JSONUtils.h"
#include "framework/core/data/ResourceUtils.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/TableLookup.h"

Ref<SceneObject> ModelTableData::LoadedModel() {
  // A load that gave null is tried again on the next call.
  if (!_model) _model = Qv::ResourceUtils::Load(address);
  return _model;
}

void ModelTableData::Precache(Callback<> pOnComplete) {
  // The flag is set before the warm-up ends, so a second call completes at once, even if the first
  // is still under way.
  if (std::exchange(_isPrecached, true)) return pOnComplete();
  WarmUpOnGPU(LoadedModel(), std::move(pOnComplete));
}

void ModelTableData::KillPrecache() {
  // A template loaded without Precache is kept.
  if (std::exchange(_isPrecached, false)) _model = nullptr;
}

void GameTable_Model::Initialize() {
  for (const Json& entry : DefinitionLists::Models.Load()) {
    const auto model = New<ModelTableData>(entry["TID"].AsString());
    model->address = entry["ADR"].AsString();
    Qv::JSONUtils::GetValueEnum(entry, "MAT", model->modelActorType, eActorType::PC);
    _tableData.Add(model->TId(), model);
  }
}

Ptr<ModelTableData> GameTable_Model::FindTableData(std::string_view szID) const {
  return TableLookup::NeedingRow(_tableData, szID, "[ActorTable] Found failed model by ID [{0}]");
}
