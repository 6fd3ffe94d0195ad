#pragma once

#include <optional>

#include "base/Vector.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"

class AudioClip;
class GameActor;
class SheetRow;
namespace Qv {
class QvGameAudioMisc;
}

/// A sound effect, with its chance to play and the pause that it keeps between plays.
class SFXTableData : public GameTableData, public Tracked {
 public:
  using Playing = Ref<Qv::QvGameAudioMisc>;
  using GameTableData::GameTableData;

  /// Loads the clips, once.
  void Initialize();
  void Precache();
  void KillPrecache() { _isPrecached = false; }
  void Update(float fDelta) { _leastRepeatTime -= fDelta; }

  /// At the listener. Null when nothing plays.
  Playing Play();
  Playing Play(Vector3 vPosition);
  /// At the listener, recorded with the actor's sounds so that the actor can cut it short.
  Playing Play(Ref<GameActor> pActor);
  void Play(float fDelay, Ref<GameActor> pActor);

  std::string ShowClipNameTemporal() const;

  bool randomPlay = false;
  /// Warmed up when a battle loads.
  bool preload = false;
  std::vector<std::string> fullAddresses;
  /// The clips that loaded; absent until they are first needed.
  std::optional<std::vector<Ptr<AudioClip>>> availableList;
  float volume = 1;
  float playRatio = 1;
  float minRepeatTime = 0;

 private:
  /// The clip to play now, if the pause and the chance allow one.
  Ptr<AudioClip> TakeTurn();

  float _leastRepeatTime = 0;
  bool _isPrecached = false;
};

class GameTable_SFX : public Qv::Singleton<GameTable_SFX> {
 public:
  using Playing = SFXTableData::Playing;
  /// An address that ends like this is known to be missing.
  static constexpr std::string_view NOT_EXIST_PATH = "_NOT_EXIST_PATH";

  void Update(float fDelta) override;

  Ptr<SFXTableData> FindTableData(std::string_view szID) const;
  const std::vector<Ptr<SFXTableData>>& ListData() const { return _listData; }

  // These stay silent until the bundles are ready, and during the intro movie.
  static Playing PlaySound(std::string_view szID);
  static Playing PlaySound(const Ptr<SFXTableData>& pData);
  /// The row keeps the volume for every later play.
  static Playing PlaySound(std::string_view szID, float fVolume);
  static void PlaySound(float fDelay, std::string szID);

  static void PlaySound(float fDelay, const Ptr<SFXTableData>& pData);
  static Playing PlaySound(std::string_view szID, Vector3 vPosition);
  static Playing PlaySound(const Ptr<SFXTableData>& pData, Vector3 vPosition);

  void PreloadCommonSfx();
  void KillPrecache();

 protected:
  void Initialize() override;

 private:
  void LoadSheet(std::string_view sheet, bool hasHitSounds);

  Qv::QvTableKeyFastHash<SFXTableData> _tableData;
  std::vector<Ptr<SFXTableData>> _listData;
};

/// The addresses of a sound row: one for each of its "AvailableIndex" when it plays at random, else the one.
std::vector<std::string> ReadClipAddresses(const SheetRow& row, bool randomPlay);
