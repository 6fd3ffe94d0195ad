#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Fields.h"
#include "engine/input/KeyCode.h"

namespace Qv {

/// Down and Up last exactly one frame each.
ENUM(eButtonState, Down, Hold, Up, Free);
ENUM(eAxisButtonType, None, IsAxis, AddAxis);

/// A named key of the project settings, and its state in this frame.
class QvKey {
 public:
  virtual ~QvKey() = default;

  /// Advances the state by one frame.
  void Update();
  /// Whether the key is pressed at this moment.
  virtual bool UpdateKeyState() = 0;

  const std::string& KeyID() const { return _keyID; }
  const std::string& KeyNameLocale() const { return _keyNameLocale; }
  bool UpdateOnMobile() const { return _updateOnMobile; }
  eButtonState ButtonState() const { return _buttonState; }
  void SetButtonState(eButtonState eState) { _buttonState = eState; }
  bool IsFree() const { return _buttonState == eButtonState::Free; }
  bool IsDown() const { return _buttonState == eButtonState::Down; }
  bool IsHold() const { return _buttonState == eButtonState::Hold; }
  bool IsUp() const { return _buttonState == eButtonState::Up; }

 protected:
  QvKey() = default;
  QvKey(std::string szKeyID, bool bUpdateOnMobile) : _keyID(std::move(szKeyID)), _updateOnMobile(bUpdateOnMobile) {}
  void Describe(Fields& f);

 private:
  std::string _keyID;
  std::string _keyNameLocale;
  bool _updateOnMobile = false;
  eButtonState _buttonState = eButtonState::Free;
};

/// A key that reads the engine's button, or axis, of the same name.
class QvInputKey : public QvKey {
 public:
  QvInputKey() = default;
  QvInputKey(std::string szKeyID, bool bUpdateOnMobile, eAxisButtonType eAxisType = eAxisButtonType::None)
      : QvKey(std::move(szKeyID), bUpdateOnMobile), _axisType(eAxisType) {}

  void Describe(Fields& f);
  bool UpdateKeyState() override;

  eAxisButtonType AxisType() const { return _axisType; }
  float AxisRatio() const { return _axisRatio; }
  void SetAxisRatio(float fRatio) { _axisRatio = fRatio; }

 private:
  eAxisButtonType _axisType = eAxisButtonType::None;
  float _axisRatio = 0;
};

/// A keyboard key that the player may rebind.
class QvMappedKey : public QvKey {
 public:
  QvMappedKey() = default;
  QvMappedKey(std::string szKeyID, bool bUpdateOnMobile, KeyCode eDefault)
      : QvKey(std::move(szKeyID), bUpdateOnMobile), _defaultKeyCode(eDefault) {}

  void Describe(Fields& f);
  bool UpdateKeyState() override;

  /// Binds the key to `eCode`, or with `bSet` false returns it to its default. Every other key that held the code is
  /// unbound and reported. Escape cannot be bound.
  void SetKeyMap(bool bSet, Callback<Ptr<QvMappedKey>> onResetAnother, KeyCode eCode);

  KeyCode DefaultKeyCode() const { return _defaultKeyCode; }
  bool KeyRemapped() const { return _keyRemapped; }
  KeyCode MappedKeyCode() const { return _mappedKeyCode; }
  KeyCode CurrentKey() const { return _keyRemapped ? _mappedKeyCode : _defaultKeyCode; }

 private:
  KeyCode _defaultKeyCode = KeyCode::None;
  bool _keyRemapped = false;
  KeyCode _mappedKeyCode = KeyCode::None;
};

}  // namespace Qv
