#pragma once

#include <array>
#include <map>

#include "framework/core/shell/Singleton.h"
#include "game/definitions/loading/GameTableData.h"

/// One row of words that a name may not hold. Its id is its position.
class BannedWordsTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// The words; an unused cell is empty.
  std::array<std::string, 22> tid;
};

class GameTable_BannedWords : public Qv::Singleton<GameTable_BannedWords> {
 public:
  const std::map<int, Ptr<BannedWordsTableData>>& FindBannedWordsData() const { return _tableBannedWordsData; }

 protected:
  void Initialize() override;

 private:
  std::map<int, Ptr<BannedWordsTableData>> _tableBannedWordsData;
};
