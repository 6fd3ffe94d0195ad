/*
 * Holds the preferences in static fields, hands changes on to the engine and keeps them in the
 * preference store. LoadAfxPref reads a stored version first and lets it decide which groups of
 * settings are read. Display values go through the same setters that the game calls, so loading
 * also applies them and tells the listeners. SaveAfxPref works only after a load has finished, and
 * Forget closes it again.
 */
#include "framework/core/config/QvAfxPref.h"

#include "engine/assets/Preferences.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/data/PlayerPrefUtils.h"
#include "framework/core/data/SystemUtils.h"
#include "framework/core/input/QvKey.h"
#include "framework/core/locale/QvLocaleTable.h"

namespace Qv {

using PlayerPrefUtils::GetPref;
using PlayerPrefUtils::SetPref;

// Until a level is set, the engine's own level is read on first use and kept, so later changes
// made directly in the engine are not seen here.
int QvAfxPref::Quality() {
  if (_quality < 0) _quality = ::Quality::Level();
  return _quality;
}

void QvAfxPref::SetQuality(int level) {
  _quality = level;
  RefreshQualityLevel();
}

void QvAfxPref::RefreshQualityLevel() {
  // With no level known the engine is left as it is, but the event and the game hook below still
  // run, and listeners then receive -1.
  if (_quality != kQualityNotRead) ::Quality::SetLevel(_quality);
  onChangeQuality(_quality);
  GameHooks::Get().OnGraphicOptionChanged();
}

void QvAfxPref::RefreshQualityLevel(int) { SetQuality(::Quality::kHigh); }

void QvAfxPref::SetResolution(int nWidth, int nHeight) {
  _resolutionWidth = nWidth;
  _resolutionHeight = nHeight;
  Screen::SetResolution(nWidth, nHeight);
  // A cursor locked to the window is freed and locked again after the resize, so that the lock is
  // applied anew. In any other state the cursor is not touched.
  if (SystemUtils::GetCursorState(eCursorLockState::LockToWindow)) {
    SystemUtils::CursorLock(eCursorLockState::Free);
    SystemUtils::CursorLock(eCursorLockState::LockToWindow);
  }
}

void QvAfxPref::SaveAfxPref() {
  if (!_afxPrefLoaded) return;
  SetPref("VSN", QvAfxPrefVersion);
  SetPref("SEA", _sound_EnableAll);
  SetPref("SEB", _sound_EnableBGM);
  SetPref("SES", _sound_EnableSFX);
  SetPref("SVA", _sound_VolumeAll);
  SetPref("SVB", _sound_VolumeBGM);
  SetPref("SVS", _sound_VolumeSFX);
  SetPref("FSC", FullScreen());
  SetPref("QLT", Quality());
  // Stays 0 if no resolution was ever set, which LoadDisplay takes as a sign to leave the screen
  // alone.
  SetPref("RW", _resolutionWidth);
  SetPref("RH", _resolutionHeight);
  SetPref("SLG", DeviceLanguage());
  SetPref("CLG", QvLocaleTable::CurrentLanguage());
  if (const Ref<GEnv> settings = GEnv::Get()) {
    for (const Ptr<QvMappedKey>& key : settings->_mapped_Buttons) {
      // A key that went back to its default must not find its old binding at the next start.
      if (key->KeyRemapped() || Preferences::Has(key->KeyID())) SetPref(key->KeyID(), key->CurrentKey());
    }
  }
  Preferences::Save();
}

void QvAfxPref::LoadAfxPref() {
  int version = 0;
  // A store without a version yields -1: quality becomes high and no group is read. Version 4
  // reads sound, display and language but no keys, and version 5 reads the keys as well.
  GetPref("VSN", version, -1);
  if (version < 1) SetQuality(::Quality::kHigh);
  if (version >= QvAfxPrefVer_BaseLoadAssured) {
    LoadSound();
    LoadDisplay();
    LoadLanguage();
  }
  if (version >= QvAfxPrefVer_MappedKeySavable) LoadMappedKeys();
  // Set last and also when nothing was stored, so that a first start can save too.
  _afxPrefLoaded = true;
}

void QvAfxPref::Forget() {
  _sound_EnableAll = _sound_EnableBGM = _sound_EnableSFX = true;
  _sound_VolumeAll = _defaultSystemVolme;
  _sound_VolumeBGM = _defaultBGMVolme;
  _sound_VolumeSFX = _defaultSFXVolme;
  _quality = kQualityNotRead;
  _resolutionWidth = _resolutionHeight = 0;
  _waitingForSceneChange = false;
  _afxPrefLoaded = false;
}

void QvAfxPref::LoadSound() {
  GetPref("SEA", _sound_EnableAll, true);
  GetPref("SEB", _sound_EnableBGM, true);
  GetPref("SES", _sound_EnableSFX, true);
  GetPref("SVA", _sound_VolumeAll, _defaultSystemVolme);
  GetPref("SVB", _sound_VolumeBGM, _defaultBGMVolme);
  GetPref("SVS", _sound_VolumeSFX, _defaultSFXVolme);
}

void QvAfxPref::LoadDisplay() {
  GetPref("QLT", _quality, kQualityNotRead);
  // The level just read is passed through the setter to reach the engine and the listeners; a
  // missing one becomes high.
  SetQuality(_quality == kQualityNotRead ? ::Quality::kHigh : _quality);
  GetPref("RW", _resolutionWidth, 0);
  GetPref("RH", _resolutionHeight, 0);
  if (_resolutionWidth > 0 && _resolutionHeight > 0) SetResolution(_resolutionWidth, _resolutionHeight);
}

void QvAfxPref::LoadLanguage() {
  SystemLanguage language{};
  GetPref("CLG", language, SystemLanguage::Unknown);
  // A language given at launch overrides the stored one.
  if (!LaunchOptions::Get().language.empty()) language = DeviceLanguage();
  if (!QvLocaleTable::EnableLanguage(language)) {
    const SystemLanguage fallback =
        QvLocaleTable::EnableLanguage(DeviceLanguage()) ? DeviceLanguage() : SystemLanguage::English;
    QvDebug::PrintLog(
        eMessageType::Warning,
        Format("[QvAfxPref] Language {0} is not supported. Change to default language ({1}).", language, fallback));
    // Both entries are replaced, so the next start no longer finds the unsupported language.
    SetPref("SLG", DeviceLanguage());
    SetPref("CLG", fallback);
    language = fallback;
  }
  QvLocaleTable::ChangeLanguage(language, true);
}

void QvAfxPref::LoadMappedKeys() {
  const Ref<GEnv> settings = GEnv::Get();
  if (!settings) return;
  for (const Ptr<QvMappedKey>& key : settings->_mapped_Buttons) {
    KeyCode code{};
    GetPref(key->KeyID(), code, key->DefaultKeyCode());
    // The default stands in for a missing entry, so only keys with a differing binding are
    // remapped.
    if (code != key->DefaultKeyCode()) key->SetKeyMap(true, nullptr, code);
  }
}

}  // namespace Qv
