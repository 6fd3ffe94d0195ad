/*
 * Runs two debug windows, a command console and a list of debug features, each kept as one static
 * instance that is cloned from a prefab when first opened. Console input is split into a word and
 * a value and passed to QvConsoleOrderContainer, which also supplies the completions. The feature
 * window fills pooled buttons from QvDebugFeatureContainer whenever it is enabled.
 */
#include "framework/core/debug/DebugWindows.h"

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/config/GEnv.h"

namespace Qv {

DEFINE_COMPONENT(QvConsoleWindow)
DEFINE_COMPONENT(QvDebugFeatureButton)
DEFINE_COMPONENT(QvDebugFeatureWindow)

namespace {

// Bounds the trimming in one PrintText call, so text that can never fit does not loop forever.
constexpr int kMostLinesDropped = 10;

// Clones the prefab only if no window is left from an earlier opening. The result is false when
// the prefab or its component could not be had, and callers must not use the instance then.
template <class Window>
bool Open(Ref<Window>& window, std::string_view templateName) {
  if (!window) {
    const Ref<SceneObject> clone = Utils::Instantiate(GEnv::PrefabAddress(templateName), false);
    if (clone) window = clone->GetComponent<Window>();
  }
  Utils::SafeActive(window, true);
  return static_cast<bool>(window);
}

const char* ColorOf(eMessageType type) {
  switch (type) {
    case eMessageType::Good: return "00FF00FF";
    case eMessageType::Warning: return "FFEB04FF";
    case eMessageType::Error: return "FF0000FF";
    default: return "FFFFFFFF";
  }
}

}  // namespace

void QvConsoleWindow::Describe(Fields& f) {
  FIELDS(f, _maskRecttransform, _consoleLine, _inputField, _defaultFontSize);
  METHODS(f, OnSubmit, OnClickClose);
}

void QvConsoleWindow::OpenWindow() {
  if (!Open(_instance, GEnv::Prefab_ConsoleWindow)) return;
  _isOpened = true;
  _instance->_inputField->Select();
}

void QvConsoleWindow::CloseWindow() {
  _isOpened = false;
  Utils::SafeActive(_instance, false);
}

void QvConsoleWindow::OnEnable() {
  _maskRecttransform->SetSizeDelta({});
  Object()->SetAsLastSibling();
}

// "speed 10 20" gives the word "speed" and the value "10 20", since only the first space splits. A
// word alone gets an empty value, which the command refuses without running its callback.
void QvConsoleWindow::DoConsoleOrder(std::string_view szOrder) {
  if (szOrder.empty() || szOrder == "`") return;
  const size_t space = szOrder.find(' ');
  QvConsoleOrderContainer::ChangeConsoleVar(szOrder.substr(0, space),
                                            space == szOrder.npos ? "" : szOrder.substr(space + 1));
}

void QvConsoleWindow::OnSubmit(std::string text) {
  // Only the word is kept, so the up arrow brings back "speed " ready for a new value.
  _lastOrder = text.substr(0, text.find(' '));
  DoConsoleOrder(text);
  CompleteInputConsoleKey();
}

void QvConsoleWindow::InputFieldChange(std::string_view szText) { _inputField->SetText(szText); }

void QvConsoleWindow::OnFrame() {
  // Keys typed while another object has the focus are not meant for the console.
  if (PointerEvents::Selected() != _inputField->Object()) return;
  const std::string text = _inputField->GetText();
  if (Input::GetKeyDown(KeyCode::Tab) && !text.empty()) return Complete(text);
  if (Input::GetKeyDown(KeyCode::UpArrow) && !_lastOrder.empty()) return InputFieldChange(_lastOrder + " ");
  // The search starts at 1, so a question mark needs some text before it: "sp?" completes "sp",
  // while "?" alone does nothing.
  if (const size_t question = text.find('?', 1); question != text.npos) Complete(text.substr(0, question));
}

// Takes the first match by word, which may contain the text anywhere and not just at its start.
// Without a match the text is put back without its question mark, so OnFrame does not ask again on
// the next frame.
void QvConsoleWindow::Complete(std::string_view start) {
  const std::vector<Ptr<QvConsoleOrder>> similar = QvConsoleOrderContainer::FindAllSimilarOrders(start);
  InputFieldChange(similar.empty() ? std::string(start) : similar.front()->_console + " ");
}

void QvConsoleWindow::PrintText(eMessageType eType, std::string_view szText) {
  // Only the text is compared, so the same words with another message type are dropped too.
  if (szText == _lastConsoleString) return;
  _lastConsoleString = szText;
  _consoleLine->SetText(_consoleLine->GetText() + Format("{0}<color=#{2}>{1}</color>", "\n", szText, ColorOf(eType)));
  // Dividing by the window's scale keeps the letters about the same size on screen: 28 at a scale
  // of 1.5 becomes 18.
  _consoleLine->SetFontSize(std::trunc(static_cast<float>(_defaultFontSize) / Object()->LocalScale().x));
  for (int i = 0; i < kMostLinesDropped && _consoleLine->PreferredHeight() > _consoleLine->Transform()->Height(); ++i) {
    const std::string lines = _consoleLine->GetText();
    // Cuts through the first line break, so the oldest line goes first. Without a break, npos + 1
    // wraps to 0 and the text stays as it is.
    _consoleLine->SetText(lines.substr(lines.find('\n') + 1));
  }
}

void QvDebugFeatureButton::Describe(Fields& f) { FIELDS(f, _subject, _order); }

void QvDebugFeatureButton::Init(const QvDebugFeatureOrder& feature) {
  _subject->SetText(feature.subject);
  _order->SetText(feature.order);
}

void QvDebugFeatureWindow::Describe(Fields& f) {
  FIELDS(f, _maskRecttransform, _contentRoot, _contentInstance);
  METHODS(f, OnClickClose);
}

// A failed opening leaves the flag as it was.
void QvDebugFeatureWindow::OpenWindow() { _isOpened |= Open(_instance, GEnv::Prefab_DebugFeatureWindow); }

void QvDebugFeatureWindow::CloseWindow() {
  _isOpened = false;
  Utils::SafeActive(_instance, false);
}

void QvDebugFeatureWindow::OnWake() {
  _objectPool.Init(_contentInstance, _contentRoot, false);
  Object()->Destroy();
}

void QvDebugFeatureWindow::OnEnable() {
  _maskRecttransform->SetSizeDelta({});
  // The list is read anew at each enabling, so features registered while the window is open appear
  // only at the next one.
  const std::vector<QvDebugFeatureOrder>& features = QvDebugFeatureContainer::RegistedOrders();
  _objectPool.ChangeObjectCount(static_cast<int>(features.size()));
  for (int i = 0; i < _objectPool.ActivatedCount(); ++i) _objectPool.Item(i)->Init(features[i]);
  Object()->SetAsLastSibling();
}

}  // namespace Qv
