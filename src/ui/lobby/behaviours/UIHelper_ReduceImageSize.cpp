/*
 * Resizes an image by a factor looked up from its sprite's name. OnWake() has to come before
 * Init(), and each resize starts from the size saved there, so factors do not pile up.
 */
#include "ui/lobby/behaviours/UIHelper_ReduceImageSize.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"

DEFINE_COMPONENT(UIHelper_ReduceImageSize)

static constexpr std::string_view kRubyNames[] = {"Item_Token_Gold", "ruby", "ruby_ic", "global_icon_gold"};
static constexpr std::string_view kGoldNames[] = {"global_icon_silver", "Gold_ic"};

void UIHelper_ReduceImageSize::Describe(Fields& f) {
  FIELDS(f, _reduceSize, _rubyReduce, _goldReduce, _reduceList, _sizes);
}

void UIHelper_ReduceImageSize::OnWake() {
  _image = GetComponent<Image>();
  if (_image) _prevSize = _image->Transform()->SizeDelta();
}

void UIHelper_ReduceImageSize::Init() {
  // _prevSprite starts out null, so an image without a sprite is left alone at first.
  if (!_image || _image->GetSprite() == _prevSprite) return;
  _prevSprite = _image->GetSprite();
  // The sprite was taken away, so the full size returns.
  if (!_prevSprite) return _image->Transform()->SetSizeDelta(_prevSize);
  // A sprite without a name of its own goes by its texture's.
  const Ptr<Texture>& texture = _prevSprite->GetTexture();
  _imageName = _prevSprite->name.empty() && texture ? texture->name : _prevSprite->name;
  _image->Transform()->SetSizeDelta(_prevSize * FactorFor(_imageName));
}

float UIHelper_ReduceImageSize::FactorFor(const std::string& spriteName) const {
  // Searching from the end lets the last of several equal names win, and a listed name beats the
  // switches below. With three names and two sizes, the third gets _reduceSize.
  for (size_t i = _reduceList.size(); i-- > 0;) {
    if (_reduceList[i] == spriteName) return i < _sizes.size() ? _sizes[i] : _reduceSize;
  }
  const bool reduced = (_rubyReduce && std::ranges::count(kRubyNames, spriteName) > 0) ||
                       (_goldReduce && std::ranges::count(kGoldNames, spriteName) > 0);
  return reduced ? _reduceSize : 1;
}
