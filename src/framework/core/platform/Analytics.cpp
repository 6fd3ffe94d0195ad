/*
 * Passes each call to the installed backend and then logs it, so a log line means that the backend
 * call has returned; without a backend both are skipped.
 */
#include "framework/core/platform/Analytics.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv {

void QvThirdParty_Adbrix::Initialize() {
  if (!_adbrixInstance) return;
  _adbrixInstance->Initialize();
  QvDebug::PrintLog(eMessageType::None, "[Adbrix] Initialize complete");
}

void QvThirdParty_Adbrix::Release() {
  if (!_adbrixInstance) return;
  // Only tells the backend to release itself. The static pointer stays set, so a later
  // `Initialize` reaches the same backend.
  _adbrixInstance->Release();
  QvDebug::PrintLog(eMessageType::Warning, "[Adbrix] Released");
}

void QvThirdParty_Adbrix::OnApplicationPause(bool bPause) {
  if (!_adbrixInstance) return;
  _adbrixInstance->OnApplicationPause(bPause);
  QvDebug::PrintLog(eMessageType::None, "[Adbrix] Application paused");
}

void QvThirdParty_Adbrix::OnSubmitFirstTimeEvent(std::string_view szName) {
  if (!_adbrixInstance) return;
  _adbrixInstance->OnSubmitFirstTimeEvent(szName);
  QvDebug::PrintLog(eMessageType::None, Format("[Adbrix] First time event {0}", szName));
}

void QvThirdParty_Adbrix::OnSubmitEvent(std::string_view szName) {
  if (!_adbrixInstance) return;
  _adbrixInstance->OnSubmitEvent(szName);
  QvDebug::PrintLog(eMessageType::None, Format("[Adbrix] Submit event {0}", szName));
}

}  // namespace Qv
