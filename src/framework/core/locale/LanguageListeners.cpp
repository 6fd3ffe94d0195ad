/*
 * Keeps labels, fonts, objects and cached strings in step with the current language. The
 * components inherit their subscription from LanguageListener, which redraws on enabling and on
 * each language event, while QvLocalRefresher subscribes by itself and must be started with
 * Initialize. QvLocaleChanger works the other way round, sending the player's choice to
 * QvLocaleTable, whose event then reaches the listeners. A result equal to the key counts as a
 * missing key, so a language should be current before a keyed label is enabled.
 */
#include "framework/core/locale/LanguageListeners.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/extensions/Extension_Array.h"
#include "framework/core/locale/QvLocaleTable.h"

namespace Qv {
namespace {

constexpr float kWidthSlack = 5;
constexpr int kLoggedLength = 500;

void ApplyLanguageFont(Ref<Text> label) {
  const std::string family = QvLocaleTable::GetCurrentLanguageFont();
  // An empty family means that no font is known, and the label keeps the one it has.
  if (label && !family.empty()) label->SetFontFamily(family);
}

}  // namespace

DEFINE_COMPONENT(LanguageListener)
DEFINE_COMPONENT(QvLocalChangerBehaviour)
DEFINE_COMPONENT(QvFontChanger)
DEFINE_COMPONENT(LocalizeObject)
DEFINE_COMPONENT(QvLocaleChanger)

void LanguageListener::OnEnable() {
  QvLocaleTable::onLanguageChanged.Add(this, &LanguageListener::OnChangeLanguage);
  OnChangeLanguage();
}

void LanguageListener::OnDisable() { QvLocaleTable::onLanguageChanged.RemoveAll(this); }

void QvLocalChangerBehaviour::Describe(Fields& f) {
  FIELDS(f, _autoChangeFont, _autoSize_Width, _autoSize_Height, _localKey, _stringFormat);
}

void QvLocalChangerBehaviour::OnWake() {
  // Without a label there is nothing to translate, so the whole object is switched off.
  if (!GetComponent<Text>()) Object()->SetActive(false);
}

void QvLocalChangerBehaviour::Init(std::string szLocalKey, bool bAutoChangeFont, bool bAutoSizeWidth,
                                   bool bAutoSizeHeight) {
  _localKey = std::move(szLocalKey);
  _autoChangeFont = bAutoChangeFont;
  _autoSize_Width = bAutoSizeWidth;
  _autoSize_Height = bAutoSizeHeight;
  OnChangeLanguage();
}

void QvLocalChangerBehaviour::ChangeLocalKey(std::string szLocalKey) {
  // The exchange stores the new key and returns the old one, so a repeated key costs no redraw.
  if (std::exchange(_localKey, szLocalKey) != szLocalKey) OnChangeLanguage();
}

void QvLocalChangerBehaviour::ChangeStringFormat(std::string szFormat) {
  if (std::exchange(_stringFormat, szFormat) != szFormat) OnChangeLanguage();
}

void QvLocalChangerBehaviour::OnChangeLanguage() {
  std::string text = QvLocaleTable::GetLocalstring(_localKey);
  // One that code has just added has no key yet, and must still be listening after its `Init`.
  if (text == _localKey && !_localKey.empty()) SetEnabled(false);
  // The format is applied after the check for a missing key, which compares the bare text, and
  // before the cut, so the limit covers the formatted result.
  if (!_stringFormat.empty()) text = Format(_stringFormat, text);

  const Ref<Text> label = GetComponent<Text>();
  if (!label) return;
  label->SetText(CutToLimit(std::move(text)));
  if (_autoChangeFont) ApplyLanguageFont(label);
  // Sizes are measured last, when the label already has its new text and font.
  if (_autoSize_Width) GetComponent<RectTransform>()->SetWidth(label->PreferredWidth() + kWidthSlack);
  if (_autoSize_Height) GetComponent<RectTransform>()->SetHeight(label->PreferredHeight());
}

std::string QvLocalChangerBehaviour::CutToLimit(std::string text) const {
  // Lengths count UTF-16 units, not bytes. A text of 16249 units passes untouched; from 16250 on
  // it is logged, with its first 500 units, and cut to the limit.
  if (Strings::Utf16Length(text) < _maxLocaleTextLength) return text;
  QvDebug::PrintLog(eMessageType::Error, Format("[QvLocalBhv] {0} has too mush long length of texts!", _localKey));
  QvDebug::PrintLog(eMessageType::Error, Format("[QvLocalBhv] {0}", Strings::Utf16Substring(text, 0, kLoggedLength)));
  return Strings::Utf16Substring(text, 0, _maxLocaleTextLength);
}

void QvFontChanger::OnChangeLanguage() { ApplyLanguageFont(GetComponent<Text>()); }

void LocalizeObject::Describe(Fields& f) {
  FIELDS(f, _requireLanguage);
  OPTIONAL_FIELDS(f, _targetObject);
}

void LocalizeObject::OnChangeLanguage() {
  if (!_targetObject) return;
  // The target is hidden as well as shown here, so the list has to name each language in which it
  // should appear.
  _targetObject->SetActive(Extension_Array::Contain(_requireLanguage, QvLocaleTable::CurrentLanguage()));
}

void QvLocaleChanger::OnWake() {
  if (const auto button = GetComponent<Button>()) button->onClick.Add(this, &QvLocaleChanger::OnClickButton);
  if (const auto toggle = GetComponent<Toggle>()) {
    // Set before subscribing, so that showing the initial state does not itself request a change
    // of language.
    toggle->SetOn(QvLocaleTable::CurrentLanguage() == _language);
    toggle->onValueChanged.Add(this, &QvLocaleChanger::OnClickToggle);
  }
}

void QvLocaleChanger::OnClickButton() { QvLocaleTable::ChangeLanguage(_language, true); }

void QvLocaleChanger::OnClickToggle(bool bOn) {
  // Switching a toggle off chooses nothing; the toggle that is switched on brings its own
  // language.
  if (bOn) OnClickButton();
}

void QvLocalRefresher::Initialize(std::string szKey) {
  _localKey = std::move(szKey);
  // Unique, so a second Initialize with another key does not make each event refresh twice.
  QvLocaleTable::onLanguageChanged.AddUnique(this, &QvLocalRefresher::OnChangeLanguage);
  OnChangeLanguage();
}

void QvLocalRefresher::ChangeLocalKey(std::string szLocalKey) {
  if (std::exchange(_localKey, szLocalKey) != szLocalKey) OnChangeLanguage();
}

void QvLocalRefresher::RelaseEvent() { QvLocaleTable::onLanguageChanged.RemoveAll(this); }

void QvLocalRefresher::OnChangeLanguage() {
  _combinedString = QvLocaleTable::GetLocalstring(_localKey);
  // After this release a new key is still looked up once by ChangeLocalKey, but only Initialize
  // subscribes again.
  if (_combinedString == _localKey) RelaseEvent();
}

}  // namespace Qv
