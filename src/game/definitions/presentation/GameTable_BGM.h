#pragma once

#include <memory>
#include <optional>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"

class AudioClip;
namespace Qv {
class StopWatch;
}

/// A piece of music, or a set of pieces to pick from.
class BGMTableData : public GameTableData, public std::enable_shared_from_this<BGMTableData> {
 public:
  using GameTableData::GameTableData;

  /// Loads the clips, once.
  void Initialize();
  void Play();

  bool randomPlay = false;
  std::vector<std::string> fullAddresses;
  /// One for each address, null where it did not load; absent until the row first plays.
  std::optional<std::vector<Ptr<AudioClip>>> availableList;
  float volume = 1;
};

/// The music, of which one row plays at a time.
class GameTable_BGM : public Qv::Singleton<GameTable_BGM> {
 public:
  Ptr<BGMTableData> FindTableData(std::string_view szID) const;
  const Qv::QvTableKeyFastHash<BGMTableData>& TableData() const { return _tableData; }

  void PlayMusic(std::string_view szID) { PlayMusic(FindTableData(szID), false); }
  /// Without a row, the current music goes on.
  void PlayMusic(Ptr<BGMTableData> pData, bool bByEndCallback);
  void PlayMusic_EndCallback() { PlayMusic(_currentBGM, true); }
  bool MusicIsPlayingNow() const { return _currentBGM != nullptr; }
  void StopMusic();

 protected:
  void Initialize() override;

 private:
  void StopTimer();

  Qv::QvTableKeyFastHash<BGMTableData> _tableData;
  Ptr<BGMTableData> _currentBGM;
  /// Runs until a random row picks its next piece.
  Ptr<Qv::StopWatch> _currentStopwatch;
};
