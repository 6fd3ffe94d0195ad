#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/ui/Forward.h"
#include "framework/core/shell/SingletonBehaviour.h"

class GameActor;
namespace Qv {
class TweenUIColor;
}

/// One actor on the minimap: a face for the squad, a skull for a boss, a dot for the rest.
class UIElement_MinimapPointer : public Component {
  COMPONENT(UIElement_MinimapPointer, Component)

  void SetActor(Ref<GameActor> pActor);
  Ref<Qv::TweenUIColor> TweenColor() const { return _tweenColor; }
  Ref<RectTransform> Root() const;
  /// Only a squad member's pointer shows a face, which turns with its actor.
  bool InSquad() const { return _inSquad; }
  bool RotationByDirection() const;

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;

 private:
  Ref<Image> _pointer_Default, _pointer_Player, _pointer_Boss;
  Ref<Qv::TweenUIColor> _tweenColor;
  Ref<RectTransform> _rect;
  /// Only a squad member's pointer shows a face, so the others need not look at theirs in every step.
  bool _inSquad = false;
};

/// The level's picture with a pointer for each actor and the markers of the current goal.
class UIFeature_Minimap : public Qv::LocalBehaviour<UIFeature_Minimap> {
  COMPONENT(UIFeature_Minimap, Qv::LocalBehaviour<UIFeature_Minimap>)

  /// Does nothing without a minimap.
  static void SetMinimapImage(Ptr<Sprite> pSprite);
  /// Null brings back the level's own picture.
  void ChangeMinimapSprite(Ptr<Sprite> pSprite);
  /// From the picture's bottom left corner.
  Vector2 GetMinimapPosition(Vector3 vWorldPos) const;
  /// Makes pointers now for that many enemies besides the squad, so that none is made as they appear.
  void KeepPointers(int enemies);

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnRelease() override { Release(); }

 private:
  /// What placing a pointer needs, kept together so that a frame reaches each pointer's rectangle directly.
  struct MinimapObject {
    Ref<GameActor> gameActor;
    Ref<UIElement_MinimapPointer> minimapObject;
    Ref<SceneObject> pointerObject;
    Ref<RectTransform> pointerRect;
    bool inSquad = false;
    /// As last set, so that a pointer whose actor stands still is not visited at all.
    std::optional<bool> shown;
    std::optional<Vector2> placedAt;
  };

  void AddGameActor(Ref<GameActor> pActor);
  void RemoveGameActor(Ref<GameActor> pActor);
  void OnSceneChanged();
  void Release();
  /// `mapSize` is the picture's, the same for every pointer of a frame.
  Vector2 MapPosition(Vector3 vWorldPos, Vector2 mapSize) const;
  void Place(MinimapObject& entry, Vector2 mapSize) const;
  void PlaceGoalMarkers() const;

  Ref<RectTransform> _root;
  Ref<Image> _minimapImage;
  Ref<RectTransform> _pointersRoot;
  Ref<UIElement_MinimapPointer> _instance_MinimapObject;
  Vector2 _minimapObjOffset;
  Ref<RectTransform> _indicator_Region, _indicator_Arrow;
  Color _objectColor_None_Color_1 = Color::White(), _objectColor_None_Color_2 = Color::White();
  Color _objectColor_Player_Color_1 = Color::White(), _objectColor_Player_Color_2 = Color::White();
  Color _objectColor_ENPC_Color_1 = Color::White(), _objectColor_ENPC_Color_2 = Color::White();
  /// The corners of the mapped area, in the world.
  Vector3 _pivot_Min, _pivot_Max = Vector3::One();

  Ptr<Sprite> _minimapSprite;
  std::vector<Ref<UIElement_MinimapPointer>> _minimapObjectPool;
  /// Made ahead for the enemies to come, and not yet shown.
  std::vector<Ref<UIElement_MinimapPointer>> _keptPointers;
  std::vector<MinimapObject> _minimapObjects;
};
