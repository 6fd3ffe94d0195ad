#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/shell/Singleton.h"
#include "game/definitions/loading/GameTableData.h"

class Sprite;
class Texture;

/// A picture that design data names by id. It loads on first use.
class IconTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// Null when there is no picture.
  Ptr<Texture> LoadedTexture();
  /// The blank sprite when there is no picture.
  Ptr<Sprite> LoadedSprite();

  std::string address;

 private:
  Ptr<Texture> _texture;
  Ptr<Sprite> _sprite;
};

/// The icons, whose ids mind letter case.
class GameTable_Icon : public Qv::Singleton<GameTable_Icon> {
 public:
  using Rows = std::map<std::string, Ptr<IconTableData>, std::less<>>;

  /// Never null: an id that names nothing gives the empty row.
  Ptr<IconTableData> FindIconData(std::string_view szID) const;

  /// For `SheetRow::Id`.
  static bool IsIcon(const std::string& id) { return Instance()->_tableData.contains(id); }

  const Rows& TableData() const { return _tableData; }
  const Ptr<IconTableData>& EmptyTable() const { return _emptyTable; }

 protected:
  void Initialize() override;

 private:
  Rows _tableData;
  Ptr<IconTableData> _emptyTable;
};
