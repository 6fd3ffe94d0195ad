#include "game/definitions/presentation/GameTable_Icon.h"

#include "base/Format.h"
#include "engine/assets/Resources.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Sprite.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/Sheet.h"

namespace {

/// The pixels of a sprite's area of its page, in a texture of their own.
Ptr<Texture> CopyOfArea(const Sprite& sprite) {
  const Ptr<Texture>& page = sprite.GetTexture();
  const PixelRect area = sprite.Area();
  const std::span<const uint8_t> pixels = page->Pixels();
  const size_t pixelBytes = size_t(page->BytesPerPixel()), rowBytes = size_t(area.width) * pixelBytes;
  std::vector<uint8_t> copied;
  copied.reserve(rowBytes * size_t(area.height));
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto row = pixels.begin() + ptrdiff_t((size_t(y) * size_t(page->Width()) + size_t(area.x)) * pixelBytes);
    copied.insert(copied.end(), row, row + ptrdiff_t(rowBytes));
  }
  const Ptr<Texture> texture = New<Texture>(area.width, area.height, page->PixelFormat());
  texture->filter = page->filter;
  texture->Write({0, 0, area.width, area.height}, copied);
  return texture;
}

}  // namespace

Ptr<Texture> IconTableData::LoadedTexture() {
  if (_texture || address.empty()) return _texture;
  const Ptr<Sprite> sprite = Sprite::Find(address);
  if (!sprite) return nullptr;
  // A sprite that shares an atlas page needs a texture of its own: its picture's file, or for a picture that the game
  // paints, such as a face, which has none, a copy of its area.
  const Ptr<Texture> page = sprite->GetTexture();
  if (sprite->Area() == PixelRect{0, 0, page->Width(), page->Height()}) {
    _texture = page;
  } else if (Resources::Exists(address, PictureFile::kExtension)) {
    _texture = Texture::Load(address);
  } else {
    _texture = CopyOfArea(*sprite);
  }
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
