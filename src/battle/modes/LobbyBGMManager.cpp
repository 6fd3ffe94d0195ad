/*
 * Keeps the lobby's music in step with opening and closing screens by means of a stack whose top
 * is what should be heard. Music is restarted only when the kind on top changes.
 */
#include "battle/modes/LobbyBGMManager.h"

#include "game/definitions/presentation/GameTable_BGM.h"

DEFINE_COMPONENT(LobbyBGMManager)

namespace {

void Play(const LobbyBGMManager::LobbyBGMData& music) {
  if (music._bgmTid.empty()) return GameTable_BGM::Instance()->StopMusic();
  GameTable_BGM::Instance()->PlayMusic(music._bgmTid);
}

}  // namespace

void LobbyBGMManager::LobbyBGMData::Describe(Fields& f) { FIELDS(f, _bgmType, _bgmTid); }

void LobbyBGMManager::Describe(Fields& f) { FIELDS(f, _bgmDatas); }

void LobbyBGMManager::SetChangable(bool bChangable) {
  _bChangable = bChangable;
  // Clearing the stack does not stop the current music; it makes later StopBGM calls return early.
  if (!bChangable) _bgmStack.clear();
}

const LobbyBGMManager::LobbyBGMData* LobbyBGMManager::FindBGMData(eLobbyBGMType::e eType) const {
  const auto found = std::ranges::find(_bgmDatas, eType, &LobbyBGMData::_bgmType);
  return found == _bgmDatas.end() ? nullptr : &*found;
}

void LobbyBGMManager::PlayBGM(eLobbyBGMType::e eType) {
  const LobbyBGMData* music = FindBGMData(eType);
  if (!_bChangable || !music) return;
  if (_bgmStack.empty() || _bgmStack.back()._bgmType != eType) Play(*music);
  // Pushed even if the kind is unchanged, so that each closing screen has its own entry to pop:
  // with Main twice, one StopBGM leaves Main playing undisturbed.
  _bgmStack.push_back(*music);
}

void LobbyBGMManager::StopBGM() {
  if (!_bChangable || _bgmStack.empty()) return;
  const eLobbyBGMType::e ended = _bgmStack.back()._bgmType;
  _bgmStack.pop_back();
  if (_bgmStack.empty()) return GameTable_BGM::Instance()->StopMusic();
  if (_bgmStack.back()._bgmType != ended) Play(_bgmStack.back());
}
