/*
 * Holds the state and tuning of the mini game and the calls that its player and spawned objects
 * can make through Instance. What belongs to a single game sits in Run, so that one assignment
 * resets it, while the tuning fields come from the template. The ground speed and the speed gained
 * in the run add up in TotalSpeed.
 */
#pragma once

#include <array>

#include "ui/lobby/system/DownloadProgressPopup.h"
#include "ui/lobby/system/MiniGameElements.h"
#include "ui/widgets/CanvasObjectPool.h"

class AudioClip;
class AudioSource;

/// An endless runner to play while the first patch downloads. Nothing of it is kept.
class UIPopup_MiniGame : public DownloadProgressPopup {
  COMPONENT(UIPopup_MiniGame, DownloadProgressPopup)

  static constexpr int DEFAULTSCORE = 10;
  // A coin is worth as much as three of the score steps that come about once a second.
  static constexpr int GOLDBONUS = 30;
  static constexpr int ENEMY_RANDOM_MAX = 4;

  // Set in OnAwake by the first popup to wake, and null until then.
  static inline Ref<UIPopup_MiniGame> Instance;

  /// Stops the game for good and shows the end panel.
  void EndDownload();

  bool IsGameOver() const { return m_isGameOver; }
  float TotalSpeed() const { return m_ground_speed + _run.nowSpeed; }
  float NowSpeed() const { return _run.nowSpeed; }

  void SpawnObject(bool isEnemy);
  void CollisionObject(bool isEnemy, bool isCollisionPlayer, Ref<UIElement_MiniGame_SpawnObject> object,
                       MiniGame_ObjectType objectType);
  void ButtonSound() { PlayOnce(kButton); }
  void JumpSound() { PlayOnce(kJump); }
  void TempHitSound() { PlayOnce(kHit); }

  void Describe(Fields& f) override;
  void OnStart() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;

 private:
  /// The order of `m_audioClip`.
  enum Sound { kCoin, kMusic, kButton, kJump, kHit };

  /// One game, from its start. Times are its own seconds.
  struct Run {
    // The difficulty counts the speed-ups of this run and sets how much shorter the spawn interval
    // gets.
    int score = 0, enemySpawnCount = 0, difficulty = 0;
    float nowSpeed = 0;
    // Each prev value is the reading of time when that event last happened; the loop compares the
    // difference with the event's interval.
    float time = 0, prevScoreTime = 0, prevSpeedUpTime = 0, prevSpawnTime = 0;
    // Seconds taken off m_enemySpawnTime.
    float spawnTimeChange = 0;
  };

  void OnClick_Start();
  void OnClick_Retry();
  void OnClick_Skip();

  void Refresh();
  Routine MiniGameProcess();
  void SpeedUp();
  void SpawnNext();
  void AddScore(int points);
  void PlayOnce(Sound sound);
  CanvasObjectPool<UIElement_MiniGame_SpawnObject>& PoolOf(MiniGame_ObjectType type) {
    // The enum value is the index, so the object types must count up from 0 with MAX last. Passing
    // MAX itself makes at throw.
    return _pools.at(static_cast<size_t>(type));
  }

  bool m_playOnStart = false;
  std::vector<Ref<RectTransform>> m_backgroundImgPos, m_groundImgPos;
  /// In canvas units a second.
  float m_background_speed = 0, m_ground_speed = 0;
  Ref<UIElement_MiniGame_PlayerController> m_player;
  Ref<RectTransform> m_poolRoot;
  Ref<UIElement_MiniGame_SpawnObject> m_objectRock, m_objectSpanner, m_objectCoin;
  float m_enemySpawnTime = 2;
  // Enemies between two coins; 0 means no coins.
  int m_goldPerEnemy = 0;
  float m_speedUpPerTime = 1, m_speedIncrement = 0.1f, m_speedLimit = 0;
  Ref<Text> m_scoreText, m_downloadText;
  Ref<SceneObject> m_gameStartObj, m_gameOverObj, m_gameEndObj;
  // Sounds are looked up by their Sound value, so adding or moving one there means changing this
  // list in the template as well.
  std::vector<Ptr<AudioClip>> m_audioClip;

  std::array<CanvasObjectPool<UIElement_MiniGame_SpawnObject>, static_cast<size_t>(MiniGame_ObjectType::MAX)> _pools;
  RoutineHandle m_minigameCor;
  Ref<AudioSource> m_audio;
  // The first flag tells whether the latest spawn was a coin.
  bool m_isGoldSpawned = false, m_isGameOver = false;
  Run _run;
};
