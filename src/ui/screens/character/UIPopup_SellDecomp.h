#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "net/eServerResult.h"

struct ServerData_Actor_Client;
struct ServerData_Item;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;
struct ServerResponse_RandomBox;
class UIElement_MoneyViewer;

/// Confirms a sale or a decomposition: it lists what the choice pays or costs in each currency, takes off what the
/// characters wear, sends one request and shows what came of it.
class UIPopup_SellDecomp : public Qv::UIPopup {
  COMPONENT(UIPopup_SellDecomp, Qv::UIPopup)
  ENUM(eWorkType, Sell, Decomp);
  using eWork = eWorkType;

  using Actors = std::vector<Ptr<ServerData_Actor_Client>>;
  using Items = std::vector<Ptr<ServerData_Item>>;
  using Equips = std::vector<Ptr<ServerData_Item_Equip>>;
  using Runes = std::vector<Ptr<ServerData_Item_Rune>>;

  /// Closes at once when there is nothing to part with.
  void Init(eWorkType eWork, Actors vActors, Items vItems, Equips vEquips, Runes vRunes, Callback<> pOnAccept,
            bool isShowWarning = false);
  void ClickSellOkBtn();
  void ClickDecompOkBtn();

  std::vector<int64_t> ToActorArray() const;
  /// One table id for each stack.
  std::vector<std::string> ToItemArray() const;
  std::vector<int64_t> ToEquipArray() const;
  std::vector<int64_t> ToRuneArray() const;

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  /// One for each cost type from `DEFAULT` to `EVENTTICKET`.
  using Totals = std::array<int64_t, eCostType::EVENTTICKET + 1>;
  Totals SumTotals() const;
  void SendAfterUnequip(Callback<> pSend);
  void SendSell();
  void SendDecomp();
  void OnUnequipFailed(eServerResult::e eResult);
  void OnResponseWork(Ptr<ServerResponse_RandomBox> pReply);

  Ref<Text> _title, _topDescription;
  Ref<Text> _description;
  Ref<RectTransform> _moneyViewerRoot;
  Ref<UIElement_MoneyViewer> _moneyViewerInstance;
  Ref<UIElement_MoneyViewer> _moneyViewer_Btn;
  Ref<Button> _btn_Ok;
  std::string _sellStxTid = "SFX_Sell";
  Qv::LocalObjectPool<UIElement_MoneyViewer> _moneyViewerPool;
  Actors _actorList;
  Items _itemList;
  Equips _equipList;
  Runes _runeList;
  Callback<> _onAccept;
  eWorkType _workType = eWorkType::Sell;
  /// From the confirmation until the answer, so that a second tap spends nothing.
  bool m_isRequestProc = false;
};
