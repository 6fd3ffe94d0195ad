#pragma once

#include <string>
#include <vector>

#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/SystemEnums.h"

/// The lobby's music as a stack: a screen pushes its kind of music when it opens and pops it when it closes.
class LobbyBGMManager : public Qv::SingletonBehaviour<LobbyBGMManager> {
  COMPONENT(LobbyBGMManager, Qv::SingletonBehaviour<LobbyBGMManager>)

  struct LobbyBGMData {
    void Describe(Fields& f);

    eLobbyBGMType::e _bgmType = eLobbyBGMType::Main;
    /// Empty means silence.
    std::string _bgmTid;
  };

  /// Switching changes off, as a battle starts, also empties the stack.
  void SetChangable(bool bChangable);
  void PlayBGM(eLobbyBGMType::e eType);
  void StopBGM();
  const LobbyBGMData* FindBGMData(eLobbyBGMType::e eType) const;

  void Describe(Fields& f) override;
  void OnWake() override { _bChangable = true; }

 private:
  std::vector<LobbyBGMData> _bgmDatas;
  std::vector<LobbyBGMData> _bgmStack;
  bool _bChangable = true;
};
