#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {
class QvWorldPosUI;
}

/// A number that floats up from a hit or a coin, drawn with a picture for each digit.
class UIElement_CombatText : public Component {
  COMPONENT(UIElement_CombatText, Component)

  /// A value with more digits than there is room for shows as the largest that fits.
  void Init(Vector3 vWorldPos, int nValue);

  void Describe(Fields& f) override;

  /// Where the shown digits stand on the screen now, and the screen pixels in a unit of the number's own offset.
  std::pair<Rect, float> ScreenBox() const;
  /// Moves the number up, away from a newer one, in the units of its own offset.
  void LiftBy(float units);

 private:
  void ShowInSlot(int slot, Ptr<Sprite> sprite);
  /// Measures the shown digits within the number, which only `Init` changes.
  void MeasureDigits();

  Ref<SceneObject> _root;
  Ref<Image> m_criticalImg;
  /// Only their sprites are used: they stand in front of the digits, from right to left.
  std::vector<Ref<Image>> m_goldImage;
  std::vector<Ref<Image>> _imageDest;
  Ref<Qv::QvWorldPosUI> _worldPosUI;
  std::vector<Ptr<Sprite>> _imageFont_Numbers;
  int _firstSlot = 0;
  int _endSlot = 0;
  /// Where the shown digits reach, in the number's own units. A hit places every number beside those still showing,
  /// several at a time in a flurry, so they are measured once rather than at each placing.
  float _digitsLeft = 0, _digitsRight = 0, _digitsHeight = 0;
};

/// A number in a row of digit pictures, from the left.
class UIFeature_ImageNumber : public Component {
  COMPONENT(UIFeature_ImageNumber, Component)

  void SetNumber(int nValue);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<RectTransform>> _imageDest_Root;
  std::vector<Ref<Image>> _imageDest;
  std::vector<Ptr<Sprite>> _imageFont_Numbers;
};
