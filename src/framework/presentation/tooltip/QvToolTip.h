#pragma once

#include "engine/scene/Component.h"
#include "framework/presentation/tooltip/QvToolTipContainer.h"

namespace Qv {

/// Asks for the tooltip panel once its element has been held or hovered for a moment of game time.
class QvToolTip : public Component {
  COMPONENT(QvToolTip, Component)

  void Init(Ptr<QvToolTipContainer> pToolTipInfo);
  void ShowTooltip();
  void HideToolTip();
  void SetEnableEventers(bool bEnable);

  void OnFrame() override;

 private:
  static constexpr float _toolTipShowHoldTime = 0.5f;

  void OnPointerArrived();
  void OnPointerLeft(float seconds);

  Ptr<QvToolTipContainer> _toolTipContainer;
  Ref<Component> _eventer;
  bool _pointerPresent = false;
  float _handlerHoldTime = 0;
  bool _tooltipActivated = false;
};

/// Gives its element a tooltip when it wakes. Subclasses supply the content.
class QvToolTipRegister : public Component {
  COMPONENT(QvToolTipRegister, Component)

  const Ptr<QvToolTipContainer>& Container() const { return _container; }
  void SetToolTipEnable(bool bSet);

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  virtual void OnRegistToolTip() {}

 private:
  Ptr<QvToolTipContainer> _container = New<QvToolTipContainer>();
  Ref<QvToolTip> _toolTip;
};

class QvToolTipRegister_RectTransform : public QvToolTipRegister {
  COMPONENT(QvToolTipRegister_RectTransform, QvToolTipRegister)

  void Describe(Fields& f) override;

 protected:
  void OnRegistToolTip() override;
  virtual void OnToolTipUpdate(Ref<RectTransform> shown) {}

 private:
  Ref<RectTransform> _instance;
};

class QvToolTipRegister_Simple : public QvToolTipRegister {
  COMPONENT(QvToolTipRegister_Simple, QvToolTipRegister)

  /// Seen at the next showing.
  void SetToolTipText(std::string szText, bool bIsLocalstring);

  void Describe(Fields& f) override;

 protected:
  void OnRegistToolTip() override;
  /// Lets a subclass style the text that was made.
  virtual void OnUpdateToolTip(Ref<Text> shown) {}

 private:
  std::string _tooltipText;
  bool _isLocalstring = true;
  Color _textColor = Color::White();
  int _fontSize = 20;
  Alignment _alignment = Alignment::Left();
};

}  // namespace Qv
