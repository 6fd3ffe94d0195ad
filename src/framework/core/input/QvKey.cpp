/*
 * Turns raw input into per-frame key states and keeps rebindable keys from sharing a code. Update
 * asks the derived class whether the key is pressed and combines the answer with the previous
 * state, so it has to run once per frame. SetKeyMap changes one key and then searches the mapped
 * keys in GEnv for others on the same code.
 */
#include "framework/core/input/QvKey.h"

#include "engine/input/Input.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

void QvKey::Describe(Fields& f) { FIELDS(f, _keyID, _keyNameLocale, _updateOnMobile); }

void QvKey::Update() {
  if (QvAfxPref::IsMobilePlatform() && !_updateOnMobile) return;
  // Taken before the state is overwritten. A key pressed for three frames goes Down, Hold, Hold,
  // then Up and Free.
  const bool wasPressed = IsDown() || IsHold();
  if (UpdateKeyState()) {
    _buttonState = wasPressed ? eButtonState::Hold : eButtonState::Down;
  } else {
    _buttonState = wasPressed ? eButtonState::Up : eButtonState::Free;
  }
}

void QvInputKey::Describe(Fields& f) {
  QvKey::Describe(f);
  FIELDS(f, _axisType);
}

bool QvInputKey::UpdateKeyState() {
  if (!QvAfxPref::IsMobilePlatform() && _axisType != eAxisButtonType::None) {
    if (_axisType == eAxisButtonType::IsAxis) _axisRatio = Input::GetAxis(KeyID());
    if (_axisType == eAxisButtonType::AddAxis) _axisRatio = Input::GetAxis(KeyID() + "_Axis");
    // Either direction counts as pressed; an axis at rest falls through to the button of the same
    // id.
    if (_axisRatio < 0 || _axisRatio > 0) return true;
  }
  return Input::GetButton(KeyID());
}

void QvMappedKey::Describe(Fields& f) {
  QvKey::Describe(f);
  FIELDS(f, _defaultKeyCode, _keyRemapped, _mappedKeyCode);
}

bool QvMappedKey::UpdateKeyState() { return CurrentKey() != KeyCode::None && Input::GetKey(CurrentKey()); }

void QvMappedKey::SetKeyMap(bool bSet, Callback<Ptr<QvMappedKey>> onResetAnother, KeyCode eCode) {
  if (bSet && eCode == KeyCode::Escape) return;
  _keyRemapped = bSet && eCode != _defaultKeyCode;
  if (_keyRemapped) _mappedKeyCode = eCode;

  const Ref<GEnv> settings = GEnv::Get();
  // A key without a code takes nothing from others. This also ends the nested call below, which
  // binds None, before it searches or reports.
  if (CurrentKey() == KeyCode::None || !settings) return;
  for (const Ptr<QvMappedKey>& other : settings->_mapped_Buttons) {
    if (other.Get() == this || other->CurrentKey() != eCode) continue;
    other->SetKeyMap(true, nullptr, KeyCode::None);
    Utils::SafeInvoke(onResetAnother, other);
  }
}

}  // namespace Qv
