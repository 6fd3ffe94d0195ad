#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class Camera;
class SceneObject;
class ShadowProjector;

/// Applies the saved graphic quality to the running game: frame rate, shadows, post effects and render width.
class InGameGraphicOptionManager {
 public:
  static constexpr int kNoSlot = -1;

  /// The quality that the player has chosen.
  static eQualityType::e Quality();
  /// For this machine and its screen: by its memory, and no higher than Middle, or Low, where a software renderer has
  /// too few threads for the screen's pixels to hold High's, or Middle's, frame rate.
  static eQualityType::e SuggestQuality();
  /// Where set, what `SuggestQuality()` gives on any machine: a scripted run draws the same on all of them.
  static inline std::optional<eQualityType::e> pinnedSuggestion;
  /// Without a software renderer, `rasterThreads` is 0. By default the screen is a phone's, 540 x 960.
  static eQualityType::e SuggestQuality(int memoryMegabytes, int rasterThreads = 0, int64_t pixels = 540 * 960);
  static int MaxScreenWidth();

  static void OnOptionChanged() { Refresh(); }
  static void InGameStarted() { SetInGame(true); }
  static void InGameFinished() { SetInGame(false); }

  /// Answers the slot to remove the actor by; none outside a battle.
  static int AddActor(eActorType::e eType, Ref<SceneObject> pActor);
  static void RemoveActor(int nSlot);
  static void RemoveAllActor();

  static int GetInGameTargetFrameRate();
  /// A frame shorter than this shows that the target rate is not in force.
  static float GetInGameLimitTime();
  static void CheckInGameFpsOver();

 private:
  struct GOActorItem {
    eActorType::e actorType;
    Ref<SceneObject> actorTran;
    Ref<ShadowProjector> shadowObject;
    Ref<SceneObject> planeShadow;
  };

  static constexpr std::array fps{30, 45, 60};

  static void SetInGame(bool inGame);
  static void Refresh();
  static void RefreshShadow(GOActorItem& item);

  static inline bool inGameNow = false;
  /// By slot. A slot is used once in a battle.
  static inline std::vector<std::optional<GOActorItem>> actors;
  static inline Ref<Camera> camera;
};
