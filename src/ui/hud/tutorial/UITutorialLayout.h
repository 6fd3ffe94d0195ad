#pragma once

#include "engine/ui/Forward.h"
#include "ui/hud/tutorial/TutorialData.h"

/// The overlay through which a step speaks: a shade with up to three holes, a speech box, a line of text and a pointer.
class UITutorialLayout : public Component {
  COMPONENT(UITutorialLayout, Component)

  using eAnchorType = TutorialData::eAnchorType;

  struct HighlightObject {
    Ref<Hole> _unmaskShape;
    Ref<RectTransform> _unmaskTrans;
    Ref<RectTransform> _highlightBoxTrans;
    void Describe(Fields& f);
  };

  void SetLayoutFromData(const TutorialData& data);
  /// Shows nothing, and swallows every touch.
  void SetLayoutOnlyInputBlock();
  void CheckAndDestroySpecificPrefab();

  static void SetAnchor(eAnchorType anchorType, Ref<RectTransform> rectangle);
  /// From a position on the reference screen to the offset from that anchor.
  static float AdjustPositionX(eAnchorType type, float position);
  static float AdjustPositionY(eAnchorType type, float position);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;

 private:
  static void Place(Ref<RectTransform> rectangle, eAnchorType anchor, float x, float y);

  void InitLayout();
  void OnTouchToNext();
  void ShowHighlights(const TutorialData& data);
  void ShowHighlight(const HighlightObject& slot, const TutorialData::HighlightData& data);
  void OpenInputArea(eTutorialInputArea::e area);
  void ShowMessage(const TutorialData::MessageData& data);
  void ShowGlobalMessage(const TutorialData::GlobalMessageData& data);
  void ShowIndicator(const TutorialData::IndicatorData& data);
  void ShowSpecificPrefab(const TutorialData::SpecificPrefabData& data);

  Ptr<Sprite> _rectangleSprite, _circleSprite;
  Ptr<Sprite> _rectangleFrameSprite, _circleFrameSprite;
  Ref<SceneObject> _root;
  HighlightObject _highlight_Object_1, _highlight_Object_2, _highlight_Object_3;
  /// The shade, which stops every touch outside its one open hole.
  Ref<HoleLayer> _raycastFilter;
  Ref<Button> _touchToNextButton;
  Ref<Text> _text;
  Ref<RectTransform> _textTrans, _textBgTrans, _textTailTrans;
  Ref<Text> _globalText;
  Ref<RectTransform> _indicatorTrans;
  Ref<RectTransform> _specificPrefabTrans;
  bool _bInputBlock = false;
};
