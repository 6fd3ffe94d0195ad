#pragma once

#include "base/Enum.h"
#include "base/Event.h"

namespace Qv {

ENUM(eOS, Unknown, PC, Android, IOS);
ENUM(ePlatformObject, EnableAll, EnableOnlyPC, EnableOnlyMobile);

/// The device's preferences: sound, quality, resolution, language and rebound keys. They are loaded once at start-up
/// and saved on pause, resume and quit.
class QvAfxPref {
 public:
  static constexpr int QvAfxPrefVersion = 5;
  static constexpr int QvAfxPrefVer_BaseLoadAssured = 4;
  static constexpr int QvAfxPrefVer_MappedKeySavable = 5;

  static constexpr eOS Platform() { return eOS::Android; }
  static constexpr bool IsMobilePlatform() { return true; }
  static constexpr bool CheckPlatform(ePlatformObject eObjType) { return eObjType != ePlatformObject::EnableOnlyPC; }

  // Each setter raises its event, also when the value is the same.
  static bool Sound_EnableAll() { return _sound_EnableAll; }
  static bool Sound_EnableBGM() { return _sound_EnableBGM; }
  static bool Sound_EnableSFX() { return _sound_EnableSFX; }
  static float Sound_VolumeAll() { return _sound_VolumeAll; }
  static float Sound_VolumeBGM() { return _sound_VolumeBGM; }
  static float Sound_VolumeSFX() { return _sound_VolumeSFX; }
  static void SetSound_EnableAll(bool on) { Change(_sound_EnableAll, on, onChangeEnable_All); }
  static void SetSound_EnableBGM(bool on) { Change(_sound_EnableBGM, on, onChangeEnable_BGM); }
  static void SetSound_EnableSFX(bool on) { Change(_sound_EnableSFX, on, onChangeEnable_SFX); }
  static void SetSound_VolumeAll(float volume) { Change(_sound_VolumeAll, volume, onChangeVolume_All); }
  static void SetSound_VolumeBGM(float volume) { Change(_sound_VolumeBGM, volume, onChangeVolume_BGM); }
  static void SetSound_VolumeSFX(float volume) { Change(_sound_VolumeSFX, volume, onChangeVolume_SFX); }

  /// A phone knows no other state.
  static constexpr bool FullScreen() { return true; }
  static void SetFullScreen(bool) {}

  static int Quality();
  static void SetQuality(int level);
  static void RefreshQualityLevel();
  /// Keeps the engine at its highest level: the game's graphic options read the chosen type from its own settings.
  static void RefreshQualityLevel(int eType);
  static void SetResolution(int nWidth, int nHeight);

  static bool WaitingForSceneChange() { return _waitingForSceneChange; }
  static void SetWaitingForSceneChange(bool waiting) { _waitingForSceneChange = waiting; }

  /// Does nothing before the first load, so that defaults never overwrite what is stored.
  static void SaveAfxPref();
  static void LoadAfxPref();
  /// Forgets what was loaded and set, as a program starts.
  static void Forget();

  static inline Event<> onChangeVolume_All, onChangeVolume_BGM, onChangeVolume_SFX;
  static inline Event<> onChangeEnable_All, onChangeEnable_BGM, onChangeEnable_SFX;
  static inline Event<int> onChangeQuality;

 private:
  static constexpr float _defaultSystemVolme = 1;
  static constexpr float _defaultSFXVolme = 0.8f;
  static constexpr float _defaultBGMVolme = 0.8f;
  static constexpr int kQualityNotRead = -1;

  template <class T>
  static void Change(T& setting, T value, const Event<>& changed) {
    setting = value;
    changed();
  }

  static void LoadSound();
  static void LoadDisplay();
  static void LoadLanguage();
  static void LoadMappedKeys();

  static inline bool _sound_EnableAll = true;
  static inline bool _sound_EnableBGM = true;
  static inline bool _sound_EnableSFX = true;
  static inline float _sound_VolumeAll = _defaultSystemVolme;
  static inline float _sound_VolumeBGM = _defaultBGMVolme;
  static inline float _sound_VolumeSFX = _defaultSFXVolme;
  static inline int _quality = kQualityNotRead;
  static inline int _resolutionWidth = 0;
  static inline int _resolutionHeight = 0;
  static inline bool _waitingForSceneChange = false;
  static inline bool _afxPrefLoaded = false;
};

}  // namespace Qv
