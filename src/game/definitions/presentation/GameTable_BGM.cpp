/*
 * Plays one row of music at a time, picking anew among the clips of a random row whenever a
 * stopwatch runs out. PlayMusic loads the row's clips, stops the old timer and starts a clip; for
 * a random row it then sets a stopwatch, whose callback enters PlayMusic again with the current
 * row.
 */
#include "game/definitions/presentation/GameTable_BGM.h"

#include "engine/audio/AudioClip.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/time/StopWatch.h"
#include "framework/core/util/RandomUtils.h"
#include "game/definitions/loading/TableLookup.h"
#include "game/definitions/presentation/GameTable_SFX.h"

/// How often a piece of a random row loops before the next is picked.
constexpr float kLoopsPerPick = 2;

void BGMTableData::Initialize() {
  if (availableList) return;
  availableList.emplace();
  for (const std::string& address : fullAddresses) {
    // A failed clip stays as null, so indices match fullAddresses and PlayMusic can meet a null
    // clip.
    availableList->push_back(AudioClip::Find(address));
    if (!availableList->back()) TableLog::Error(Format("[BGMTable] Found failed audio file at {0}", address));
  }
}

// PtrTo needs a row that a Ptr already owns, as those made in GameTable_BGM::Initialize are.
void BGMTableData::Play() { GameTable_BGM::Instance()->PlayMusic(PtrTo(this), false); }

void GameTable_BGM::Initialize() {
  for (const SheetRow& row : Sheet::Rows("miscBgm")) {
    const auto music = New<BGMTableData>(row.Tid());
    music->randomPlay = row.Bool("RandomPlay");
    music->fullAddresses = ReadClipAddresses(row, music->randomPlay);
    music->volume = row.Float("Volume");
    _tableData.Add(music->TId(), music);
  }
}

Ptr<BGMTableData> GameTable_BGM::FindTableData(std::string_view szID) const {
  return TableLookup::NeedingRow(_tableData, szID, "[BGMTable] Failed found BGM by id {0}!");
}

void GameTable_BGM::PlayMusic(Ptr<BGMTableData> pData, bool bByEndCallback) {
  if (!pData) return;
  pData->Initialize();
  // A timer that has ended may already belong to someone else.
  if (bByEndCallback) _currentStopwatch = nullptr;
  StopTimer();
  _currentBGM = pData;

  const auto& clips = *pData->availableList;
  const Ptr<AudioClip> clip = pData->randomPlay ? Qv::RandomUtils::Array(clips) : TableLookup::At(clips, 0);
  if (!clip) return;
  Qv::QvSoundManager::PlayMusic(clip, pData->volume);
  if (!pData->randomPlay) return;
  // A clip of 90 seconds gets a timer of 180, enough for two loops.
  _currentStopwatch = Qv::StopWatch::CreateNewStopWatch(clip->Length() * kLoopsPerPick, true,
                                                        {this, &GameTable_BGM::PlayMusic_EndCallback});
}

void GameTable_BGM::StopMusic() {
  StopTimer();
  _currentBGM = nullptr;
  Qv::QvSoundManager::StopMusic(false);
}

void GameTable_BGM::StopTimer() {
  // The field is cleared before Stop runs, so nothing that Stop sets off can find the old timer
  // there.
  if (_currentStopwatch) std::exchange(_currentStopwatch, nullptr)->Stop(false);
}
