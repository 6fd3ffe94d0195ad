/*
 * One cast decides all three parts, so null or another kind of item gets a blank base icon, a
 * fully transparent mask image and a disabled mask.
 */
#include "ui/widgets/slots/PieceLook.h"

#include "game/content/items/GameItemData.h"
#include "game/definitions/GameDefine.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

void ShowPieceLook(const Ptr<GameItemData>& item, Ref<Image> baseIcon, Ref<Image> maskImage, Ref<Mask> mask) {
  const auto piece = item.As<GameItemData_CharacterPiece>();
  ShowSprite(baseIcon, piece ? SpriteOf(piece->m_baseIconData) : GameDefine::GetBlankSprite());
  SafeSetColor(maskImage, Color::White().WithAlpha(piece ? 1 : 0));
  SafeEnable(mask, piece != nullptr);
}
