#include "framework/presentation/atlas/MergeAtlas.h"

#include "framework/presentation/atlas/SpriteMergeAtlasMaker.h"

namespace Qv {

Color MergeFragParam::ColorBlend_Alphablend(Color dest, Color src, Color tint) {
  return (src * src.a + dest * (1 - src.a)).WithAlpha(std::max(dest.a, src.a)) * tint;
}

Color MergeFragParam::Blend(Color dest, Color src) {
  switch (eBlendType) {
    case eMergeBlendType::None: return ColorBlend_None(dest, src, TextureColor);
    case eMergeBlendType::Alphablend: return ColorBlend_Alphablend(dest, src, TextureColor);
    case eMergeBlendType::ControlByInherit: return MergeBlendFunction(dest, src, TextureColor);
  }
  return dest;
}

void MergeAtlasFrag::Set(std::string szFragID, std::string szGroupKey, eMergeFlagClearType eClear,
                         Callback<Ptr<Sprite>> pOnSpriteUpdate) {
  _fragID = std::move(szFragID);
  _atlasGroupKey = std::move(szGroupKey);
  ClearType = eClear;
  _onSpriteUpdate = std::move(pOnSpriteUpdate);
}

Ptr<Sprite> MergeAtlasFrag::PackedSprite() const {
  const Ref<SpriteMergeAtlasMaker> maker = SpriteMergeAtlasMaker::Instance();
  const Ptr<MergeAtlasFrag> placed = maker ? maker->FindAtlasFragment(_atlasGroupKey, _fragID) : nullptr;
  return placed ? placed->_packedSprite : _packedSprite;
}

}  // namespace Qv
