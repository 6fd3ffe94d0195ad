#pragma once

#include "engine/scene/Component.h"
#include "framework/presentation/tooltip/QvToolTipContainer.h"

namespace Qv {

/// The one tooltip panel. Its template places it and stacks its content.
class UIToolTip : public Component {
  COMPONENT(UIToolTip, Component)

  void SetToolTipInfo(Ptr<QvToolTipContainer> pInfo);

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine FadeIn();
  Ref<RectTransform> AddChild(std::string name, Vector2 size);
  // Each gives the width that the element asks of a flexible panel.
  float Add(const QvToolTipElement_Text& element);
  float Add(const QvToolTipElement_Image& element);
  float Add(const QvToolTipElement_Blank& element);
  float Add(const QvToolTipElement_Object& element);

  Ref<Image> _toolTipPanelImage;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _rectTransform;
  Ptr<QvToolTipContainer> _toolTipInfo;
  std::vector<Ref<SceneObject>> _createdList;
};

}  // namespace Qv
