/*
 * Runs the mini game as one routine that advances a clock, scores, speeds up, spawns objects and
 * scrolls the scenery once a frame. Spawned objects come from a pool per type and return to it
 * through CollisionObject, which also gives the coin bonus or ends the run. Refresh puts the
 * panels, pools and run data back to their start, so it has to come before a new run. EndDownload
 * ends the game from outside, whatever state the run is in.
 */
#include "ui/lobby/system/UIPopup_MiniGame.h"

#include "base/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"

DEFINE_COMPONENT(UIPopup_MiniGame)

namespace {

constexpr int kPoolBatch = 3;
constexpr double kSpawnTimeStep = 0.2;
constexpr float kShortestShortenedInterval = 0.5f;

/// Moves a strip of equally wide images to the left. One that has left the view joins the other end.
void Scroll(const std::vector<Ref<RectTransform>>& images, float speed) {
  const float width = images.at(0)->Width();
  for (const Ref<RectTransform>& image : images) {
    Vector2 position = image->AnchoredPosition();
    position.x -= speed * Time::Delta();
    // Adding the strip's full length, not setting a fixed place, keeps the overshoot and so the
    // spacing. With three images 1000 wide, one at -1010 moves to 1990.
    if (position.x < -width) position.x += width * static_cast<float>(images.size());
    image->SetAnchoredPosition(position);
  }
}

}  // namespace

void UIPopup_MiniGame::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_playOnStart, m_backgroundImgPos, m_background_speed, m_groundImgPos, m_ground_speed, m_player,
         m_poolRoot);
  FIELDS(f, m_objectRock, m_objectSpanner, m_objectCoin, m_enemySpawnTime, m_goldPerEnemy);
  FIELDS(f, m_speedUpPerTime, m_speedIncrement, m_speedLimit);
  FIELDS(f, m_scoreText, m_downloadText, m_gameStartObj, m_gameOverObj, m_gameEndObj, m_audioClip);
  METHODS(f, OnClick_Start, OnClick_Retry, OnClick_Skip);
}

void UIPopup_MiniGame::OnAwake() {
  // The first popup to wake keeps Instance. A second one destroys itself before it sets up audio
  // or pools.
  if (Instance) return Object()->Destroy();
  Instance = this;
  m_audio = GetComponent<AudioSource>();
  PoolOf(MiniGame_ObjectType::ROCK).Init(m_poolRoot, m_objectRock, kPoolBatch);
  PoolOf(MiniGame_ObjectType::SPANNER).Init(m_poolRoot, m_objectSpanner, kPoolBatch);
  PoolOf(MiniGame_ObjectType::COIN).Init(m_poolRoot, m_objectCoin, kPoolBatch);
}

void UIPopup_MiniGame::OnStart() {
  if (m_playOnStart) OnOpen();
}

void UIPopup_MiniGame::OnOpen() {
  Refresh();
  m_gameEndObj->SetActive(false);
  m_gameStartObj->SetActive(true);
  m_downloadText->SetKey("Game_Patch_Download");
}

void UIPopup_MiniGame::Refresh() {
  m_gameOverObj->SetActive(false);
  m_player->Init();
  for (auto& pool : _pools) {
    // Clearing first takes objects of the last run out of play before the pool is stocked again.
    pool.Clear();
    pool.Refill();
  }
  m_isGameOver = false;
  _run = {};
  // Adds nothing, but writes the reset score to the label.
  AddScore(0);
}

void UIPopup_MiniGame::EndDownload() {
  m_audio->Stop();
  // The flag is set besides stopping the routine, so that IsGameOver reports the end too.
  m_isGameOver = true;
  m_minigameCor.Stop();
  m_gameOverObj->SetActive(false);
  m_gameStartObj->SetActive(false);
  m_gameEndObj->SetActive(true);
}

void UIPopup_MiniGame::OnClick_Start() {
  m_gameStartObj->SetActive(false);
  // Stops a routine that may still be running, since two of them would advance the same run twice
  // a frame.
  m_minigameCor.Stop();
  // A collision does not stop the music, so a retry lets it play on instead of starting it over.
  if (!m_audioClip.empty() && !m_audio->IsPlaying()) {
    m_audio->clip = m_audioClip.at(kMusic);
    m_audio->Play();
  }
  m_minigameCor = StartRoutine(MiniGameProcess());
}

void UIPopup_MiniGame::OnClick_Retry() {
  Refresh();
  ButtonSound();
  OnClick_Start();
}

void UIPopup_MiniGame::OnClick_Skip() {
  ClosePopup();
  m_audio->Stop();
}

Routine UIPopup_MiniGame::MiniGameProcess() {
  m_player->StartPlayerControll();
  while (!m_isGameOver) {
    _run.time += Time::Delta();
    if (_run.time - _run.prevScoreTime >= 1) {
      _run.prevScoreTime = _run.time;
      AddScore(DEFAULTSCORE);
    }
    // The limit is tested before the step, so the last step may pass it by less than one
    // increment. A limit of 0 means no speeding up.
    if (_run.time - _run.prevSpeedUpTime >= m_speedUpPerTime && _run.nowSpeed < m_speedLimit) SpeedUp();
    if (_run.time - _run.prevSpawnTime >= m_enemySpawnTime - _run.spawnTimeChange) SpawnNext();
    Scroll(m_backgroundImgPos, m_background_speed);
    Scroll(m_groundImgPos, TotalSpeed());
    co_await NextFrame();
  }
}

void UIPopup_MiniGame::SpeedUp() {
  _run.prevSpeedUpTime = _run.time;
  _run.nowSpeed += m_speedIncrement;
  ++_run.difficulty;
  // The test uses the interval before the step. From 2 seconds it falls by 0.2 each time; 0.6
  // still passes and becomes 0.4, where it stays.
  if (m_enemySpawnTime - _run.spawnTimeChange > kShortestShortenedInterval) {
    _run.spawnTimeChange = static_cast<float>(_run.difficulty * kSpawnTimeStep);
  }
}

void UIPopup_MiniGame::SpawnNext() {
  _run.prevSpawnTime = _run.time;
  const bool isCoinDue = _run.enemySpawnCount > 0 && m_goldPerEnemy != 0 && _run.enemySpawnCount % m_goldPerEnemy == 0;
  // The enemy count stands still on a coin, so the flag is what stops a second coin in a row. With
  // m_goldPerEnemy at 3, three enemies come, then a coin, then three enemies again. A run's first
  // spawn has a count of 0, is therefore an enemy, and clears a flag left from the run before.
  m_isGoldSpawned = isCoinDue && !m_isGoldSpawned;
  SpawnObject(!m_isGoldSpawned);
  if (!m_isGoldSpawned) ++_run.enemySpawnCount;
}

void UIPopup_MiniGame::SpawnObject(bool isEnemy) {
  using enum MiniGame_ObjectType;
  MiniGame_ObjectType type = COIN;
  // Only the highest draw, 3, gives a spanner; the others give a rock.
  if (isEnemy) type = Random::Range(0, ENEMY_RANDOM_MAX) == ENEMY_RANDOM_MAX - 1 ? SPANNER : ROCK;
  const Ref<UIElement_MiniGame_SpawnObject> object = PoolOf(type).Dequeue();
  object->Object()->SetActive(true);
  object->Init(isEnemy, type);
}

void UIPopup_MiniGame::CollisionObject(bool isEnemy, bool isCollisionPlayer, Ref<UIElement_MiniGame_SpawnObject> object,
                                       MiniGame_ObjectType objectType) {
  // The object goes back to its pool whether or not it touched the player, so objectType must be
  // the type it was taken with.
  PoolOf(objectType).Enqueue(object);
  if (!isCollisionPlayer) return;
  if (!isEnemy) {
    AddScore(GOLDBONUS);
    return PlayOnce(kCoin);
  }
  // Ends the loop in MiniGameProcess at its next check.
  m_isGameOver = true;
  m_gameOverObj->SetActive(true);
  m_player->StopAnimation();
  TempHitSound();
}

void UIPopup_MiniGame::AddScore(int points) {
  _run.score += points;
  m_scoreText->SetText(ToText(_run.score));
}

void UIPopup_MiniGame::PlayOnce(Sound sound) { m_audio->PlayOneShot(m_audioClip.at(sound)); }
