#pragma once

#include <array>

#include "base/Event.h"
#include "engine/ui/Forward.h"
#include "framework/core/GameHooks.h"
#include "framework/core/shell/SingletonBehaviour.h"

class Renderer;

ENUM(ProtectType, obj, camera, UI, effect, sound, max);

/// Something that lists its parts for the screen saver to hide.
class IProtectObject {
 public:
  virtual const std::vector<Ref<SceneObject>>& ProtectObjectList() const = 0;
  virtual const std::vector<Ref<Component>>& ProtectBehaviourList() const = 0;

 protected:
  ~IProtectObject() = default;
};

/// The idle mode's screen saver: when nobody touches the screen, it covers it and switches off whatever has been
/// registered, so that the device rests while the battle goes on. In any other mode it does nothing.
class GameSystem_ScreenProtector : public Qv::LocalBehaviour<GameSystem_ScreenProtector> {
  COMPONENT(GameSystem_ScreenProtector, Qv::LocalBehaviour<GameSystem_ScreenProtector>)

  /// Raised whenever a state is applied.
  static inline Event<>& ProtectRefresh = Qv::GameHooks::onProtectRefresh;

  /// Whether the scene has a saver and it hides that kind now.
  static bool Hides(ProtectType protectType) { return Instanced() && Instanced()->IsProtect(protectType); }

  void Init(bool protectMode, bool isStartProtect, float startDelay);
  void ProtectObject(bool isScreenProtect);
  void RestartButton() { ProtectObject(false); }

  bool IsProtect(ProtectType protectType) const;
  bool IsScreenProtect() const { return _isScreenProtect; }
  /// Seconds since the last touch.
  float prevDelay() const { return _prevDelay; }

  // These register, and apply the present state.
  bool ProtectSet(Ref<SceneObject> object, ProtectType protectType);
  bool ProtectSet(Ref<Component> behaviour, ProtectType protectType);
  bool ProtectSet(const std::vector<Ref<SceneObject>>& objects, ProtectType protectType);
  bool ProtectSet(const std::vector<Ref<Component>>& behaviours, ProtectType protectType);
  /// The renderers of the figure and its active descendants; only their own objects are switched.
  void ProtectRenderersOf(const SceneObject& figure);
  /// Only registers; false when it lists nothing.
  bool ProtectSet(const IProtectObject& owner, ProtectType protectType);

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnRelease() override;

 private:
  /// What the saver knows of one `ProtectType`.
  struct Kind {
    bool isHidden = false;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> behaviours;
  };

  Kind& KindOf(ProtectType type) { return _kinds.at(static_cast<size_t>(type)); }

  Ref<SceneObject> _protectCanvas;
  Ref<Button> _restartBtn;
  /// The idle timer runs.
  bool _protectMode = false;
  float _protectDelay = 10;
  bool _isScreenProtect = false;
  std::array<Kind, static_cast<size_t>(ProtectType::max)> _kinds;
  std::vector<Ref<Renderer>> _objMeshRenderer;
  float _prevDelay = 0;
};
