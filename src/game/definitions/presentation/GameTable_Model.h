/*
 * Maps ids to actor models, each holding an address and a template that is loaded from it on
 * demand.
 */
#pragma once

#include "base/Callback.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/loading/GameTableData.h"

class SceneObject;

/// An actor's model. It loads on first use.
class ModelTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// The template, to be cloned.
  Ref<SceneObject> LoadedModel();
  // Calls back at once if the model is already marked as precached; otherwise loads the template
  // and warms it up on the GPU.
  void Precache(Callback<> pOnComplete);
  void KillPrecache();

  std::string address;
  // Max until the table has read the entry.
  eActorType::e modelActorType = eActorType::Max;

 private:
  Ref<SceneObject> _model;
  bool _isPrecached = false;
};

class GameTable_Model : public Qv::Singleton<GameTable_Model> {
 public:
  Ptr<ModelTableData> FindTableData(std::string_view szID) const;
  const Qv::QvTableKeyFastHash<ModelTableData>& TableData() const { return _tableData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ModelTableData> _tableData;
};
