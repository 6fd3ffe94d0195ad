#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Fields.h"
#include "engine/ui/Forward.h"
#include "engine/ui/layout/Placement.h"

class Sprite;

namespace Qv {

ENUM(eToolTipEventType, OnClickHold, OnCursorEnter);

// What a tooltip can show. Each callback gets what was made for its element.

struct QvToolTipElement_Text {
  std::string text;
  bool textIsLocalString = false;
  Color color = Color::White();
  int fontSize = 0;
  Alignment textAlign;
  Callback<Ref<Text>> onUpdateCallback;
};

struct QvToolTipElement_Image {
  Ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size;
  Callback<Ref<Image>> onUpdateCallback;
};

struct QvToolTipElement_Blank {
  float height = 0;
};

/// A template is cloned. An object of a scene is moved into the panel, and goes when the panel is next filled.
struct QvToolTipElement_Object {
  Ref<RectTransform> rectTransform;
  Callback<Ref<RectTransform>> onUpdateCallback;
};

using QvToolTipElement =
    std::variant<QvToolTipElement_Text, QvToolTipElement_Image, QvToolTipElement_Blank, QvToolTipElement_Object>;

/// One tooltip: how it looks, what triggers it, and its content from the top down.
class QvToolTipContainer {
 public:
  void Init(Ptr<Sprite> pPanelSprite, float fSizeWidth, bool bIsFlexible, float fFadeInTime, float fSideBorder,
            eToolTipEventType eEventType);
  void AddToolTipElement(QvToolTipElement element) { _toolTipElements.push_back(std::move(element)); }
  std::vector<QvToolTipElement>& ToolTipElements() { return _toolTipElements; }

  void Describe(Fields& f);

  /// Without one the panel keeps its template's.
  Ptr<Sprite> panelSprite;
  float toolTipWidth = 300;
  /// Shrinks texts to their own width and the panel to its widest element.
  bool toolTipWidthFlexible = false;
  float toolTipSideBorder = 30;
  float canvasGroupFadeTime = 0.3f;
  eToolTipEventType toolTipEventType = eToolTipEventType::OnCursorEnter;

 private:
  std::vector<QvToolTipElement> _toolTipElements;
};

}  // namespace Qv
