/*
 * Holds the project-wide settings as a scene component, next to the fixed names and limits that
 * the framework's code shares. Get hands out the one instance registered with the shell, and
 * callers read its public fields directly. The constants need no instance, so they can be used
 * before the shell exists.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "framework/core/debug/QvDebug.h"

class Sprite;

namespace Qv {

// Declared only, since the settings hold keys by pointer; code that looks inside a key must
// include its header.
class QvInputKey;
class QvMappedKey;

ENUM(eScreenResolution, Unfixed, Fixed);

// Pairs a language with the name of a font.
struct QvFont {
  SystemLanguage language = SystemLanguage::Unknown;
  std::string font;

  void Describe(Fields& f) { FIELDS(f, language, font); }
};

/// The project's settings and the framework's named constants. The game's values are the template "QvPrefabs/GEnv";
/// the design tables' settings stand apart in `QvTableSettings`, since programs without a scene need them too.
class GEnv : public Component {
  COMPONENT(GEnv, Component)

  static constexpr const char* QvPrefabFolder = "QvPrefabs/";
  // These names lack the folder; PrefabAddress puts it in front, so "QvGlobalUI" becomes
  // "QvPrefabs/QvGlobalUI".
  static constexpr const char* Prefab_QvFramework = "QvFramework";
  static constexpr const char* Prefab_GlobalUI = "QvGlobalUI";
  static constexpr const char* Prefab_ConsoleWindow = "QvConsoleWindow";
  static constexpr const char* Prefab_DebugFeatureWindow = "QvDebugFeatureWindow";
  static constexpr const char* Prefab_GPUPrecache = "QvGPUPrecache";
  static constexpr const char* Prefab_UIToolTip = "QvUIToolTip";
  static constexpr const char* QvPrefab_ObjectPoolName = "_QvObjectPool_";
  static constexpr const char* QvPrefab_UIHelperName = "_QvUIManager_";
  static constexpr const char* QvPrefab_SceneCanvasName = "_SceneRenderCanvas_";

  static constexpr int TIMELAYER_ENGINE = 0;
  static constexpr int TIMELAYER_CONSOLE = 1;
  static constexpr int TIMELAYER_INDICATOR = 2;
  static constexpr int TIMELAYER_GAME = 3;
  static constexpr float TIME_MAXDELTA = 1;

  // A whole number of milliseconds: 5000 is five seconds.
  static constexpr int NETWORK_TIMEOUT_MILLISEC = 5000;
  static constexpr float NETWORK_ENTITY_TELEPORT_DIST = 10;
  // The loopback address, which reaches only the machine that the program runs on.
  static constexpr const char* NET_LOCALHOST = "127.0.0.1";

  static constexpr float GLOBALUI_DEFAULT_FADEINTIME = 0.5f;
  static constexpr float GLOBALUI_DEFAULT_FADEOUTTIME = 0.5f;
  static constexpr float GLOBALUI_DEFAULT_ENDALPHA = 0.8f;
  static constexpr float DELAY_FOR_ANIMATOR_STATE_CHANGE = 0.25f;
  static constexpr int INVALID_TID = -1;

  /// The settings that the shell was initialised with; empty before that.
  static Ref<GEnv> Get();
  /// The address of one of the framework's own templates.
  static std::string PrefabAddress(std::string_view name) { return QvPrefabFolder + std::string(name); }

  // Null if no key in the list has the id; the same goes for the mapped keys.
  Ptr<QvInputKey> FindInputKey(std::string_view szID) const;
  Ptr<QvMappedKey> FindMappedKey(std::string_view szID) const;

  /// Units of the reference resolution for one pixel of the screen.
  float UIResolutionScaled_Width() const;
  float UIResolutionScaled_Height() const;
  // Scales only: the origin and the direction of the axes stay those of the input.
  Vector2 ConvertUIPosByScreenRect(Vector2 pixels) const;

  void Describe(Fields& f) override;

  // The values from here on are defaults, which stand where the template gives no other. The three
  // sound settings are read anew for each placed sound, so a change is heard from the next one on.
  float _3DSoundFallOffDistance = 100;
  // 0 would make placed sounds flat, which is what QvSoundManager sets for a sound without a
  // place.
  float _3DSoundBlendRatio = 0.9f;
  AudioRolloff _3DSoundRolloffMode = AudioRolloff::Linear;

  eScreenResolution _resolutionFix_PC = eScreenResolution::Unfixed;
  Vector2 _resolutionPC{1920, 1080};
  eScreenResolution _resolutionFix_Mobile = eScreenResolution::Fixed;
  Vector2 _resolutionMobile{1280, 720};
  bool _mobileIsNeverSleep = true;

  eMessageType _printLogFileVerbosity = eMessageType::Warning;

  std::string _uiPrefabFolder = "Prefabs/UI";
  std::string _uiDefaultMessageBox = "Popup_MessageBox";
  Ptr<Sprite> _ui_BlankSprite;
  /// In centimetres.
  float _ui_dragThresholdDist = 0.5f;
  Color _ui_BackgroundMaskColor = Color::Black();
  // Divided by the screen's size to get the two scale factors: on a screen 1280 pixels wide, 1920
  // gives 1.5 units for a pixel.
  Vector2 _ui_ScaleWithSizeResolution{1920, 1080};
  /// 0 matches the width, 1 the height.
  float _ui_ScaleWithSizeMatch = 0;
  std::string _ui_DefaultFont;
  std::vector<QvFont> _ui_RegistedFont;

  float _network_EntityPosLerpTime = 0.2f;

  std::string _input_Axis_Horizontal = "Horizontal";
  std::string _input_Axis_Vertical = "Vertical";
  bool _input_Use_Joystick = true;
  // Searched from the front by FindInputKey, so the order decides between keys that share an id.
  std::vector<Ptr<QvInputKey>> _input_Buttons;
  std::vector<Ptr<QvMappedKey>> _mapped_Buttons;
  bool _input_UseMousePicking_PC = false;
  bool _input_UseMousePicking_Mobile = false;
  std::string _input_Interact_Close = "Cancel";
};

}  // namespace Qv
