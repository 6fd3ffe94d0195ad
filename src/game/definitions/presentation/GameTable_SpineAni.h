#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"

class SceneObject;

/// An animated illustration of a character.
class SpineAniTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// The template of its jointed picture, from the bundles or else the built-in resources; null when there is none.
  Ref<SceneObject> LoadDataAsset() const;

  std::string address;
};

class GameTable_SpineAni : public Qv::Singleton<GameTable_SpineAni> {
 public:
  Ptr<SpineAniTableData> FindSpineAniData(std::string_view szID) const;
  const Qv::QvTableKeyFastHash<SpineAniTableData>& TableData() const { return _tableData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<SpineAniTableData> _tableData;
};
