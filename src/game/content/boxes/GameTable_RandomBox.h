#pragma once

#include <span>

#include "framework/core/shell/Singleton.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/boxes/RandomBoxTableData.h"

struct ServerData_MessageData;

/// Every random box, and the roll. An id that names no box is logged and gives nothing.
class GameTable_RandomBox : public Qv::Singleton<GameTable_RandomBox> {
 public:
  const Qv::QvTableKeyFastHash<RandomBoxTableData>& TableData() const { return _tableData; }
  Ptr<RandomBoxTableData> FindRandomBoxData(std::string_view szTid) const;

  // Each box is rolled once, in order, into a new result; null when no box is named.
  Ptr<RandomBoxProcessResult> CreateRandomBoxProcessResult(std::string_view szTid, std::string_view select = {}) const;
  Ptr<RandomBoxProcessResult> CreateRandomBoxProcessResult(std::span<const std::string> vTids) const;
  Ptr<RandomBoxProcessResult> CreateRandomBoxProcessResult(
      std::span<const Ptr<ServerData_MessageData>> vMessages) const;
  // One more roll into an existing result.
  void CreateRandomBoxProcessResult(std::string_view szTid, RandomBoxProcessResult& pResult,
                                    std::string_view select = {}) const;
  void CreateRandomBoxProcessResult(RandomBoxTableData& pRandomBox, RandomBoxProcessResult& pResult,
                                    std::string_view select = {}) const;

  /// The item elements, those of nested boxes included.
  std::vector<Ptr<RandomBoxElement_Item>> RandomBoxDataItemList(std::string_view szTid) const;
  // These do not look into nested boxes. The sums are of the elements' largest counts.
  std::vector<Ptr<RandomBoxElement_Actor>> RandomBoxDataActorList(std::string_view szTid) const;
  std::vector<Ptr<RandomBoxElement_Ticket>> RandomBoxDataTicket(std::string_view szTid) const;
  int64_t RandomBoxDataMoney(std::string_view szTid) const;
  int64_t RandomBoxDataCash(std::string_view szTid) const;
  int64_t RandomBoxDataFood(std::string_view szTid) const;
  eMoneyType::e GetMoneyTypeOnReward(std::string_view szTid) const;

 protected:
  void Initialize() override;

 private:
  template <class Element>
  std::vector<Ptr<Element>> ElementsOf(std::string_view tid) const;
  bool LeadsTo(std::string_view tid, const RandomBoxTableData& outer) const;
  void Give(const Ptr<IRandomBoxElement>& element, RandomBoxProcessResult& result) const;

  Qv::QvTableKeyFastHash<RandomBoxTableData> _tableData;
};
