#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Sprite;

/// Shrinks an image while it shows certain sprites.
class UIHelper_ReduceImageSize : public Component {
  COMPONENT(UIHelper_ReduceImageSize, Component)

  /// Call it after the sprite may have changed.
  void Init();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  float FactorFor(const std::string& spriteName) const;

  float _reduceSize = 0.8f;
  bool _rubyReduce = false, _goldReduce = false;
  /// Sprite names and, side by side, their own factors.
  std::vector<std::string> _reduceList;
  std::vector<float> _sizes;

  Ref<Image> _image;
  Ptr<Sprite> _prevSprite;
  Vector2 _prevSize;
  std::string _imageName;
};
