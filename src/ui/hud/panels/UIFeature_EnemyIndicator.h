#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/shell/SingletonBehaviour.h"

class Camera;
class GameActor;
class View;

/// An arrow on the border of the screen. It hides by its colour and stays active.
class UIElement_ActorIndicator : public Component {
  COMPONENT(UIElement_ActorIndicator, Component)

  /// The angle runs clockwise from up.
  void SetTransform(float x, float y, float fAngle);
  void SetShow(bool bShow);
  bool IsVisible() const { return _isVisiable; }

  void Describe(Fields& f) override;

 private:
  Ref<RectTransform> _rectTransform;
  Ref<Image> _image;
  Color _visibleColor = Color::White(), _invisibleColor{0, 0, 0, 0};
  bool _isVisiable = true;
};

class UIElement_EnemyIndicator : public UIElement_ActorIndicator {
  COMPONENT(UIElement_EnemyIndicator, UIElement_ActorIndicator)
};

/// Points at the enemies, and at the escorted actor, that the camera does not see.
class UIFeature_EnemyIndicator : public Qv::LocalBehaviour<UIFeature_EnemyIndicator> {
  COMPONENT(UIFeature_EnemyIndicator, Qv::LocalBehaviour<UIFeature_EnemyIndicator>)

  void Describe(Fields& f) override;
  void OnAwake() override;
  void OnFrame() override;
  /// Makes arrows until there is one for each of that many enemies.
  void KeepArrows(int enemies);

 private:
  /// An arrow and whether it shows, kept beside it so that a frame in which every enemy stays in sight visits none.
  struct Arrow {
    Ref<UIElement_ActorIndicator> indicator;
    bool shown = false;
  };

  /// What every arrow of a frame reads of the camera and the canvas, taken once.
  struct Sight {
    const View* view = nullptr;
    /// From the screen's pixels to the viewport's 0 to 1.
    Vector3 toViewport;
    /// Taken once an arrow shows.
    std::optional<float> canvasScale;
  };

  bool AddArrow();
  void SetIndicatorAndCheckVisible(Sight* sight, Ref<GameActor> actor, Arrow& arrow) const;

  /// Fills the screen; the arrows are anchored at its bottom left corner.
  Ref<RectTransform> _root;
  Ref<UIElement_EnemyIndicator> _indicatorInstance;
  Ref<UIElement_ActorIndicator> _static_AllyIndicator;
  /// Canvas units between an arrow and the border.
  float _indicatorEdgeBuffer = 30;

  std::vector<Arrow> _createdIndicators;
  Arrow _allyArrow;
};
