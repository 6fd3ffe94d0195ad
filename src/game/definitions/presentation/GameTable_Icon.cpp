#include "game/definitions/presentation/GameTable_Icon.h"

#include "base/Format.h"
#include "engine/render/Sprite.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/Sheet.h"

Ptr<Texture> IconTableData::LoadedTexture() {
  if (_texture || address.empty()) return _texture;
  const Ptr<Sprite> sprite = Sprite::Find(address);
  if (!sprite) return nullptr;
  // A sprite that shares an atlas page needs a texture of its own.
  const Ptr<Texture> page = sprite->GetTexture();
  const bool fillsPage = sprite->Area() == PixelRect{0, 0, page->Width(), page->Height()};
  _texture = fillsPage ? page : Texture::Load(address);
  return _texture;
}

Ptr<Sprite> IconTableData::LoadedSprite() {
  if (!_sprite && !address.empty()) _sprite = Sprite::Find(address);
  if (!_sprite) _sprite = GameDefine::GetBlankSprite();
  return _sprite;
}

void GameTable_Icon::Initialize() {
  _emptyTable = New<IconTableData>(GameDefine::EMPTY_TABLE_TID);
  for (const Json& entry : DefinitionLists::Textures.Load()) {
    const auto icon = New<IconTableData>(entry["TID"].AsString());
    icon->address = entry["ADR"].AsString();
    _tableData.emplace(icon->TId(), icon);
  }
}

Ptr<IconTableData> GameTable_Icon::FindIconData(std::string_view szID) const {
  if (!GameTableData::IsAvailableID(szID) || szID == GameDefine::EMPTY_TABLE_TID) return _emptyTable;
  if (const auto found = _tableData.find(szID); found != _tableData.end()) return found->second;
  TableLog::Error(Format("[IconTable] Failed found icon by id {0}!", szID));
  return _emptyTable;
}
