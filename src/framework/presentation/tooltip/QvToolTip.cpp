/*
 * Shows a tooltip after the pointer has stayed on an element for a set time, and hides it when the
 * pointer leaves. A register copies its container, adds content and hands both object and
 * container to QvUIManager. QvToolTip.Init then picks hover or hold events, which start and stop
 * the count kept in OnFrame. Show and hide requests go through _tooltipActivated, so each showing
 * is paired with one hide.
 */
#include "framework/presentation/tooltip/QvToolTip.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/popup/QvUIManager.h"

namespace Qv {

DEFINE_COMPONENT(QvToolTip)
DEFINE_COMPONENT(QvToolTipRegister)
DEFINE_COMPONENT(QvToolTipRegister_RectTransform)
DEFINE_COMPONENT(QvToolTipRegister_Simple)

void QvToolTip::Init(Ptr<QvToolTipContainer> pToolTipInfo) {
  _toolTipContainer = std::move(pToolTipInfo);
  const Callback<> arrived{this, &QvToolTip::OnPointerArrived};
  const Callback<float> left{this, &QvToolTip::OnPointerLeft};
  if (_toolTipContainer->toolTipEventType == eToolTipEventType::OnCursorEnter) {
    const auto handler = Object()->AddComponent<UIEventer_CursorHandler>();
    handler->Init(arrived, left);
    _eventer = handler;
  } else if (_toolTipContainer->toolTipEventType == eToolTipEventType::OnClickHold) {
    const auto handler = Object()->AddComponent<UIEventer_ClickHandler>();
    handler->Init(arrived, left, nullptr);
    _eventer = handler;
  }
}

void QvToolTip::SetEnableEventers(bool bEnable) { Utils::SafeEnable(_eventer, bEnable); }

void QvToolTip::OnPointerArrived() {
  _pointerPresent = true;
  _handlerHoldTime = 0;
}

// Leaving before the hold time is reached shows nothing, and the next arrival counts from zero.
void QvToolTip::OnPointerLeft(float) {
  _pointerPresent = false;
  HideToolTip();
}

void QvToolTip::OnFrame() {
  if (!_pointerPresent) return;
  _handlerHoldTime += TimeUtils::GameTime();
  // With frames of 0.2 seconds the sum goes 0.2, 0.4, 0.6, so the third frame shows the tooltip.
  // Later frames call again, and the flag in ShowTooltip stops them.
  if (_handlerHoldTime >= _toolTipShowHoldTime) ShowTooltip();
}

void QvToolTip::ShowTooltip() {
  if (!std::exchange(_tooltipActivated, true)) QvUIManager::ShowToolTip(_toolTipContainer);
}

void QvToolTip::HideToolTip() {
  // Without the flag, leaving an element that had shown nothing would hide a tooltip shown by
  // another.
  if (std::exchange(_tooltipActivated, false)) QvUIManager::HideToolTip();
}

void QvToolTipRegister::Describe(Fields& f) { FIELDS(f, _container); }

void QvToolTipRegister::OnWake() {
  // SetToolTipEnable may have run this before the normal wake; a second pass would register the
  // element twice.
  if (_toolTip) return;
  // Clones share their template's container, and each adds content of its own.
  _container = New<QvToolTipContainer>(*_container);
  OnRegistToolTip();
  _toolTip = QvUIManager::RegistToolTip(Object(), _container);
}

void QvToolTipRegister::SetToolTipEnable(bool bSet) {
  OnWake();
  _toolTip->SetEnableEventers(bSet);
}

void QvToolTipRegister_RectTransform::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _instance);
}

void QvToolTipRegister_RectTransform::OnRegistToolTip() {
  Container()->AddToolTipElement(
      QvToolTipElement_Object{_instance, {this, &QvToolTipRegister_RectTransform::OnToolTipUpdate}});
}

void QvToolTipRegister_Simple::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _tooltipText, _isLocalstring, _textColor, _fontSize, _alignment);
}

void QvToolTipRegister_Simple::OnRegistToolTip() {
  Container()->AddToolTipElement(QvToolTipElement_Text{_tooltipText,
                                                       _isLocalstring,
                                                       _textColor,
                                                       _fontSize,
                                                       _alignment,
                                                       {this, &QvToolTipRegister_Simple::OnUpdateToolTip}});
}

// Changes the first text element that still holds the old text, leaving other elements alone.
// Before the wake this class has added no element yet, so the stored fields carry the new text
// into OnRegistToolTip.
void QvToolTipRegister_Simple::SetToolTipText(std::string szText, bool bIsLocalstring) {
  for (QvToolTipElement& element : Container()->ToolTipElements()) {
    auto* text = std::get_if<QvToolTipElement_Text>(&element);
    if (!text || text->text != _tooltipText) continue;
    text->text = szText;
    text->textIsLocalString = bIsLocalstring;
    break;
  }
  // Stored last, because the loop finds its element by the old text and still copies from szText.
  _tooltipText = std::move(szText);
  _isLocalstring = bIsLocalstring;
}

}  // namespace Qv
