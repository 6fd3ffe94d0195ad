#pragma once

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// Fits a rectangle to the part of the screen that no notch covers.
class UIHelper_ScreenSafeAreaController : public Component {
  COMPONENT(UIHelper_ScreenSafeAreaController, Component)

  void ApplySafeArea();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<RectTransform> _rectTransform;
  bool _bAutoAdjust = true;
};

/// Covers the strips outside the safe area, and the sides of a wide screen behind full-screen popups.
class MaskCanvas : public Component {
  COMPONENT(MaskCanvas, Component)

  static Rect GetSafeArea();
  /// How far the safe area's middle lies above the screen's.
  static float GetSafeAreaY();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<RectTransform> _topMask, _bottomMask;
  std::vector<Ref<SceneObject>> _setActiveMaskList;
};

/// Shows the one object that was made for the current language, or else the first.
class UIHelper_LocalizedObject : public Component {
  COMPONENT(UIHelper_LocalizedObject, Component)

  struct LocalizedImageData {
    void Describe(Fields& f) { FIELDS(f, language, obj); }

    SystemLanguage language = SystemLanguage::Korean;
    Ref<SceneObject> obj;
  };

  void Describe(Fields& f) override { FIELDS(f, datas, useDefaultLanguage); }
  void OnEnable() override;

 private:
  std::vector<LocalizedImageData> datas;
  bool useDefaultLanguage = false;
};

/// Shows a message while a list has no active entry, unless another message is up.
class UIHelper_ScrollViewEmptyMessage : public Component {
  COMPONENT(UIHelper_ScrollViewEmptyMessage, Component)

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> _content, _root_EmptyMsg, _other_emptyMsg;
};

/// Fades the ends of its scroll view while whole rows lie beyond them.
class UIHelper_ScrollViewTobBottomAlpha : public Component {
  COMPONENT(UIHelper_ScrollViewTobBottomAlpha, Component)

  /// For `count` rows of that length, with extra space before the first and after the last.
  void Init(float length, int count, float addTod, float addBottom);

  void Describe(Fields& f) override;
  void OnStart() override;

 private:
  void MoveScroll(Vector2 position);

  Ref<Image> _topAlphaImg, _bottomAlphaImg;
  bool _isRayoutVertical = true;
  float _topAlphaVal = 1, _bottomAlphaVal = 0;
};
