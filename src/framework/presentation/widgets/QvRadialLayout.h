#pragma once

#include "base/Event.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Qv {

/// Arranges the active children on a circle or an arc. An angle of 0 points right and 90 up.
class QvRadialLayout : public LayoutGroup {
  COMPONENT(QvRadialLayout, LayoutGroup)

  void CalculateRadial();

  float Distance() const { return _distance; }
  float MinAngle() const { return _minAngle; }
  float MaxAngle() const { return _maxAngle; }
  float StartAngle() const { return _startAngle; }
  void SetDistance(float distance) { Change(_distance, distance); }
  void SetMinAngle(float degrees) { Change(_minAngle, degrees); }
  void SetMaxAngle(float degrees) { Change(_maxAngle, degrees); }
  void SetStartAngle(float degrees) { Change(_startAngle, degrees); }

  Event<> onUpdateLayout;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void Arrange() override { CalculateRadial(); }
  bool SetsSizes() const override { return false; }

 private:
  void Change(float& setting, float value);

  bool _clockWise = true;
  float _distance = 0;
  float _minAngle = 0;
  float _maxAngle = 360;
  float _startAngle = 90;
};

/// Stays on the ray from a radial layout's centre through one of its elements, a fixed distance beyond that.
class QvRadialTransform : public Component {
  COMPONENT(QvRadialTransform, Component)

  void Init(Ref<QvRadialLayout> pLayout, Ref<RectTransform> pTarget);
  void CalculateRadial();

  void Describe(Fields& f) override;
  void OnWake() override { Init(_radialLayout, _radialTarget); }
  void OnEnable() override { CalculateRadial(); }

 private:
  Ref<QvRadialLayout> _radialLayout;
  Ref<RectTransform> _radialTarget;
  float _distanceFromTarget = 100;
};

}  // namespace Qv
