#pragma once

#include <vector>

#include "engine/ui/UIComponent.h"
#include "engine/ui/events/PointerHandler.h"

namespace Qv {

struct FastDragSample {
  Vector2 pos;
  /// Since the drag began.
  float sec = 0;
};

/// A floating stick: it appears under the finger, reports the drag's direction in every frame, and recognises a flick.
/// Its distances are pixels of a screen at the canvas's reference size, so it feels the same in a window of any size.
class UIEventer_MovableDragHandler : public UIComponent, public PointerHandler {
  COMPONENT(UIEventer_MovableDragHandler, UIComponent)

  void Init(Callback<Vector2> pDragEventListener, Callback<> pDragComplete, Callback<Vector2> pOnFastDrag);
  /// The flick callback stays.
  void Release();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;
  int PointerInterests() const override { return kDrag; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float PixelsPerUnit() const;
  bool EndsInFlick(Vector2 release) const;

  Ref<SceneObject> _defaultDragPadImage;
  bool _dragPad_AutoHide = true;
  Ref<RectTransform> _dragPadRoot;
  Ref<RectTransform> _dragPadImg;
  float _dragEventThreshold = 0;
  float _dragPadImgMaxDistance = 25;
  bool _fastDrag_Enable = false;
  int _fastDrag_SamplingFrame = 5;
  float _fastDrag_Distance = 105;
  float _fastDrag_TimeLimit = 1;
  float _fastDrag_DistanceLastFrame = -1;
  float _fastDrag_TimeLimitLastFrame = 0.05f;

  bool _isClicked = false;
  bool _beyondThreshold = false;
  Vector2 _curDragPoint;
  Vector2 _startPosition;
  float _timeSecFromDragBegin = 0;
  Callback<Vector2> _dragEventListener;
  Callback<> _dragComplete;
  Callback<Vector2> _fastDragEvent;
  std::vector<FastDragSample> _fastDragSamplings;
};

/// Reports a drag as its offset from the start, as each movement, or as a direction in every frame.
class UIEventer_DragHandler : public UIComponent, public PointerHandler {
  COMPONENT(UIEventer_DragHandler, UIComponent)

  ENUM(eDragHandlerType, Drag, RelativeDrag, DirectionDrag);

  void Init(Callback<Vector2> pDragEventListener, Callback<Vector2> pDragStart, Callback<> pDragComplete);
  /// The start callback stays.
  void Release();

  void Describe(Fields& f) override;
  void OnFrame() override;
  int PointerInterests() const override { return kDrag; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float _dragRatio = 1;
  eDragHandlerType _dragType = eDragHandlerType::Drag;
  Ref<RectTransform> _dragPadImg;
  float _dragPadImgMaxDistance = 25;

  bool _isClicked = false;
  Vector2 _curDragPoint;
  Vector2 _prevDragPoint;
  Callback<Vector2> _dragEventListener;
  Callback<Vector2> _dragStart;
  Callback<> _dragComplete;
};

/// A direction pad around a fixed pivot.
class UIEventer_PadHandler : public UIComponent, public PointerHandler {
  COMPONENT(UIEventer_PadHandler, UIComponent)

  void Init(Callback<Vector2> pPadEventListener) { _padEventListener = std::move(pPadEventListener); }
  void Release() { _padEventListener = nullptr; }
  void InvokeDrag(const PointerEvent& event);

  void Describe(Fields& f) override;
  int PointerInterests() const override { return kDrag; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Ref<RectTransform> _pivot;
  bool _isClicked = false;
  Callback<Vector2> _padEventListener;
};

}  // namespace Qv
