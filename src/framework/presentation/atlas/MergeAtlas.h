#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "engine/render/Sprite.h"

namespace Qv {

ENUM(eMergeAtlasType, Expandable, Fixed);
ENUM(eMergeBlendType, None, Alphablend, ControlByInherit);
ENUM(eMergeFlagClearType, NotClear, Clear, White, Black);

struct MergeAtlasParam {
  void Set(eMergeAtlasType eType, int nInitSize) { *this = {eType, nInitSize}; }

  eMergeAtlasType AtlasType = eMergeAtlasType::Fixed;
  /// The side of a new atlas.
  int InitSize = 512;
};

/// One layer of a composed picture. A layer that blends `ControlByInherit` overrides `OnColorBlend`.
class MergeFragParam {
 public:
  MergeFragParam(Ptr<::Sprite> pSprite, Vector2 vPivotPos = {}, Color pColor = Color::White(),
                 eMergeBlendType eBlend = eMergeBlendType::Alphablend)
      : PivotPos(vPivotPos), Sprite(std::move(pSprite)), TextureColor(pColor), eBlendType(eBlend) {}
  virtual ~MergeFragParam() = default;

  static Color ColorBlend_None(Color dest, Color src, Color tint) { return src * tint; }
  static Color ColorBlend_Alphablend(Color dest, Color src, Color tint);
  void PreInit() { OnPreInit(); }
  Color MergeBlendFunction(Color dest, Color src, Color tint) { return OnColorBlend(dest, src, tint); }
  /// One of the layer's pixels over `dest`, by its blend type and tint.
  Color Blend(Color dest, Color src);

  /// Where the sprite's pivot lands, in pixels from the slot's centre.
  Vector2 PivotPos;
  Ptr<::Sprite> Sprite;
  Color TextureColor;
  eMergeBlendType eBlendType;

 protected:
  /// Before the layer is drawn.
  virtual void OnPreInit() {}
  virtual Color OnColorBlend(Color dest, Color src, Color tint) { return Color::Red(); }
};

/// A picture to be composed from layers, and its slot in an atlas once it has one.
class MergeAtlasFrag {
 public:
  void Set(std::string szFragID, std::string szGroupKey, eMergeFlagClearType eClear,
           Callback<Ptr<Sprite>> pOnSpriteUpdate);

  const std::string& FragID() const { return _fragID; }
  const std::string& AtlasGroupKey() const { return _atlasGroupKey; }
  /// Called after every redraw.
  const Callback<Ptr<Sprite>>& OnSpriteUpdate() const { return _onSpriteUpdate; }
  /// The sprite of the fragment that holds this id in the atlas, which may be an earlier request.
  Ptr<Sprite> PackedSprite() const;
  void SetPackedSprite(Ptr<Sprite> sprite) { _packedSprite = std::move(sprite); }
  /// Drawn, and its callback told so.
  bool ProcCompleted() const { return _procCompleted; }
  void SetProcCompleted(bool completed) { _procCompleted = completed; }

  /// From the bottom up.
  std::vector<Ptr<MergeFragParam>> AtlasFragParams;
  PixelRect AtlasPos;
  eMergeFlagClearType ClearType = eMergeFlagClearType::NotClear;

 private:
  std::string _fragID, _atlasGroupKey;
  Callback<Ptr<Sprite>> _onSpriteUpdate;
  Ptr<Sprite> _packedSprite;
  bool _procCompleted = false;
};

/// A square texture of equal slots, filled row by row. Slots never move and are never freed.
struct MergeAtlas {
  MergeAtlasParam AtlasParam;
  Ptr<Texture> SourceTexture;
  int FragWidth = 0, FragHeight = 0;
  /// Where the next slot goes.
  int LastAtlasX = 0, LastAtlasY = 0;
  std::vector<Ptr<MergeAtlasFrag>> Atlantes;
};

}  // namespace Qv
