#include "framework/core/input/QvKey.h"

#include "base/NotYetBuilt.h"

namespace Qv {

void QvInputKey::Describe(Fields& f) { QvKey::Describe(f); }
void QvMappedKey::Describe(Fields& f) { QvKey::Describe(f); }
void QvKey::Describe(Fields& f) { FIELDS(f, _keyID, _keyNameLocale, _updateOnMobile); }
bool QvInputKey::UpdateKeyState() {
  NOT_YET_BUILT();
  return false;
}
bool QvMappedKey::UpdateKeyState() {
  NOT_YET_BUILT();
  return false;
}
void QvMappedKey::SetKeyMap(bool, Callback<Ptr<QvMappedKey>>, KeyCode) { NOT_YET_BUILT(); }

}  // namespace Qv
