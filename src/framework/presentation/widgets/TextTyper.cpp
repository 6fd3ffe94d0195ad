/*
 * Reveals a text in a routine that shows ever longer beginnings of it, telling the caller and
 * playing a sound at each step; a new text replaces the run in progress. A separate component
 * fills a label with the application version, through a format if one is set.
 */
#include "framework/presentation/widgets/TextTyper.h"

#include "base/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Platform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace Qv {

DEFINE_COMPONENT(TextTyper)
DEFINE_COMPONENT(VersionView)

void TextTyper::Describe(Fields& f) { OPTIONAL_FIELDS(f, _targetText, _typeDelay, _typeDelayUseRealTime, _typeSound); }

void TextTyper::OnWake() {
  if (_targetText) SetTextType(_targetText->GetText(), nullptr, nullptr);
}

void TextTyper::SetTextType(std::string szText, Callback<std::string> onType, Callback<> onEndCallback) {
  if (szText.empty()) return;
  // The run that is stopped does not reach its onEnd, so its end callback stays uncalled.
  _typeProc.Stop();
  // Cutting UTF-8 by bytes could split a character. In UTF-32 the two syllables of "한글" are two
  // steps, though they take six bytes.
  _typeProc = StartRoutine(TypeOut(Strings::ToUtf32(szText), std::move(onType), std::move(onEndCallback)));
}

Routine TextTyper::TypeOut(std::u32string text, Callback<std::string> onType, Callback<> onEnd) {
  for (size_t length = 1; length <= text.size(); ++length) {
    // The first character appears without a delay.
    if (length > 1) co_await (_typeDelayUseRealTime ? RealSeconds : Seconds)(_typeDelay);
    const std::string typed = Strings::ToUtf8(text.substr(0, length));
    onType(typed);
    QvSoundManager::PlaySound(_typeSound, 1);
    UIUtils::SafeSetText(_targetText, typed);
  }
  onEnd();
}

void VersionView::Describe(Fields& f) { OPTIONAL_FIELDS(f, _targetText, _versionFormat); }

void VersionView::OnStart() {
  if (!_targetText) _targetText = GetComponent<Text>();
  const std::string& version = Platform::applicationVersion;
  UIUtils::SafeSetText(_targetText, _versionFormat.empty() ? version : Format(_versionFormat, version));
}

}  // namespace Qv
