/*
 * Takes the chosen records through a confirmed sale or decomposition. `Init` stores the four
 * lists, shows the totals by currency and binds the button to one of two click handlers. The click
 * handler sets `m_isRequestProc` and goes through `SendAfterUnequip`, which has the characters'
 * gear taken off before the request is sent. The answer ends in `OnResponseWork`, which shows the
 * rewards and calls `_onAccept` on success alone. The lists and `_workType` feed both the totals
 * and the request, so they must stay unchanged from `Init` to the answer.
 */
#include "ui/screens/character/UIPopup_SellDecomp.h"

#include "framework/presentation/popup/QvUIManager.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/SaleAmounts.h"
#include "ui/screens/character/UIPopup_Character.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_SellDecomp)

using namespace Drawing;

namespace {

// Collects one key per record, in the order of the records. The element type is whatever `key`
// returns; `front()` stands inside `decltype` and is not evaluated.
template <class Records, class Key>
auto KeysOf(const Records& records, Key key) {
  std::vector<std::decay_t<decltype(key(*records.front()))>> keys;
  for (const auto& record : records) keys.push_back(key(*record));
  return keys;
}

}  // namespace

void UIPopup_SellDecomp::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _title, _topDescription, _moneyViewerRoot, _moneyViewerInstance, _btn_Ok);
  OPTIONAL_FIELDS(f, _description, _moneyViewer_Btn, _sellStxTid);
  METHODS(f, ClickSellOkBtn, ClickDecompOkBtn);
}

void UIPopup_SellDecomp::OnAwake() { _moneyViewerPool.Init(_moneyViewerInstance, _moneyViewerRoot); }

void UIPopup_SellDecomp::Init(eWorkType eWork, Actors vActors, Items vItems, Equips vEquips, Runes vRunes,
                              Callback<> pOnAccept, bool isShowWarning) {
  // `SendAfterUnequip` hides the root, so it has to be shown again when the same popup is used
  // once more.
  SafeActive(_root, true);
  _actorList = std::move(vActors);
  _itemList = std::move(vItems);
  _equipList = std::move(vEquips);
  _runeList = std::move(vRunes);
  _onAccept = std::move(pOnAccept);
  _workType = eWork;
  m_isRequestProc = false;
  // Without this, a second `Init` would leave the earlier handler on the button, and one tap would
  // run both. It comes before the early return, so an empty choice leaves no handler behind.
  _btn_Ok->onClick.Clear();
  if (_actorList.empty() && _itemList.empty() && _equipList.empty() && _runeList.empty()) return DoCloseInstant();

  const bool sell = eWork == eWorkType::Sell;
  const bool withActors = !_actorList.empty();
  _title->SetText(Localised(sell ? "UI_Sell" : "UI_Divde"));
  std::string question = Localised(sell ? (withActors ? "GameText_Sell_Delete" : "GameText_Sell")
                                        : (withActors ? "GameText_Decom" : "GameText_Decom_Rune"));
  // The warning needs both the caller's flag and equipment in a sale; a decomposition ignores the
  // flag.
  if (isShowWarning && sell && !_equipList.empty()) {
    question += "\n<color=#FFA500>" + Localised("Item_Equipment_Sell_IncludeRare") + "</color>";
  }
  _topDescription->SetText(question);

  const Totals totals = SumTotals();
  std::vector<eCostType::e> shown;
  // The index is the cost type itself. With totals of 0, 500, 0 and 20 for types 0 to 3, `shown`
  // becomes {1, 3} and two viewers appear, with 500 and 20.
  for (int type = 0; type < std::ssize(totals); ++type) {
    if (totals[type] > 0) shown.push_back(eCostType::e(type));
  }
  // The pool must have its new size before the loop below asks for items by index.
  _moneyViewerPool.ChangeObjectCount(static_cast<int>(shown.size()));
  for (int i = 0; i < std::ssize(shown); ++i) _moneyViewerPool.Item(i)->SetMoney(shown[i], totals[shown[i]], true);

  _btn_Ok->onClick.Add(this, sell ? &UIPopup_SellDecomp::ClickSellOkBtn : &UIPopup_SellDecomp::ClickDecompOkBtn);
}

// Adds up the amounts from the stored lists according to `_workType`, so `Init` has to set these
// first. Records of different kinds that pay in the same currency share one total.
UIPopup_SellDecomp::Totals UIPopup_SellDecomp::SumTotals() const {
  Totals totals{};
  const auto add = [&totals](eCostType::e type, int64_t amount) {
    // The type comes from table rows and settings and serves as an array index. An amount whose
    // type lies outside the array is left out.
    if (type >= 0 && type < std::ssize(totals)) totals[type] += amount;
  };
  if (_workType == eWorkType::Decomp) {
    for (const auto& rune : _runeList) {
      if (const auto row = SaleAmounts::RuneRow(*rune)) add(row->decompReward, row->decompItemCount);
    }
    return totals;
  }
  const eCostType::e actorType =
      GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_CHAR_SELL_COST_TYPE, eCostType::Max);
  const eCostType::e goldType =
      GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_CHAR_SELL_COST_GOLD, eCostType::Max);
  for (const auto& actor : _actorList) {
    // Each character adds two amounts. If both settings name the same cost type, they merge: 30
    // and 100 show as one total of 130.
    add(actorType, GameTable_EnvVars::GetCharSellGainPrice(*actor, actor->GetCurLevel()));
    add(goldType, GameTable_EnvVars::GetCharSellGainGold(actor->grade, actor->GetCurLevel()));
  }
  for (const auto& piece : _itemList) {
    if (const auto row = GameTable_Item::Instance()->FindItemData(piece->itemTid, false)) {
      // The price is widened before the multiplication: 50,000 times a stack of 100,000 is
      // 5,000,000,000, which does not fit in 32 bits.
      add(row->sellPriceType, int64_t{row->sellPrice} * piece->stackCount);
    }
  }
  for (const auto& equip : _equipList) {
    if (const auto row = SaleAmounts::EquipRow(*equip))
      add(row->sellPriceType, SaleAmounts::EquipSellPrice(*row, *equip));
  }
  for (const auto& rune : _runeList) {
    if (const auto row = SaleAmounts::RuneRow(*rune)) add(row->sellPriceType, SaleAmounts::RuneSellPrice(*row));
  }
  return totals;
}

std::vector<int64_t> UIPopup_SellDecomp::ToActorArray() const {
  if (_actorList.empty()) return {};
  return KeysOf(_actorList, [](const ServerData_Actor_Client& actor) { return actor.uniqueID; });
}

std::vector<std::string> UIPopup_SellDecomp::ToItemArray() const {
  if (_itemList.empty()) return {};
  return KeysOf(_itemList, [](const ServerData_Item& item) { return item.itemTid; });
}

std::vector<int64_t> UIPopup_SellDecomp::ToEquipArray() const {
  if (_equipList.empty()) return {};
  return KeysOf(_equipList, [](const ServerData_Item_Equip& equip) { return equip.uniqueID; });
}

std::vector<int64_t> UIPopup_SellDecomp::ToRuneArray() const {
  if (_runeList.empty()) return {};
  return KeysOf(_runeList, [](const ServerData_Item_Rune& rune) { return rune.uniqueID; });
}

void UIPopup_SellDecomp::ClickSellOkBtn() {
  if (m_isRequestProc) return;
  m_isRequestProc = true;
  // The sound follows the `m_isRequestProc` check, so a repeated tap is silent too. An empty id
  // plays nothing.
  if (!_sellStxTid.empty()) GameTable_SFX::PlaySound(_sellStxTid);
  SendAfterUnequip({this, &UIPopup_SellDecomp::SendSell});
}

void UIPopup_SellDecomp::ClickDecompOkBtn() {
  if (m_isRequestProc) return;
  m_isRequestProc = true;
  SendAfterUnequip({this, &UIPopup_SellDecomp::SendDecomp});
}

// Without characters there is nothing to take off, and `pSend` runs at once. Otherwise it is
// handed on as the step to follow the unequipping, with `OnUnequipFailed` for an error.
void UIPopup_SellDecomp::SendAfterUnequip(Callback<> pSend) {
  SafeActive(_root, false);
  if (_actorList.empty()) return pSend();
  UserDataManager::MyUserData()->DoProcessUnequipAll(_actorList, pSend, {this, &UIPopup_SellDecomp::OnUnequipFailed});
}

// All four kinds travel in one request; a kind that was not chosen goes as an empty array.
void UIPopup_SellDecomp::SendSell() {
  UserDataManager::MyUserData()->RequestSell(ToActorArray(), ToItemArray(), ToEquipArray(), ToRuneArray(),
                                             {this, &UIPopup_SellDecomp::OnResponseWork});
}

void UIPopup_SellDecomp::SendDecomp() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // One request covers one kind. As soon as a character is in the choice the runes are not sent,
  // so a caller must pass either characters or runes.
  if (!_actorList.empty()) return me->RequestActorDecomp(ToActorArray(), {this, &UIPopup_SellDecomp::OnResponseWork});
  me->RequestRuneDecomp(ToRuneArray(), {this, &UIPopup_SellDecomp::OnResponseWork});
}

void UIPopup_SellDecomp::OnUnequipFailed(eServerResult::e) {
  // The queue has shown the error; nothing was sold, and the choice stays where the player made it.
  m_isRequestProc = false;
  // `_onAccept` is not called here, and that is what leaves the caller's selection alone.
  DoCloseInstant();
}

void UIPopup_SellDecomp::OnResponseWork(Ptr<ServerResponse_RandomBox> pReply) {
  m_isRequestProc = false;
  // A refusal was shown by the queue. The hidden confirmation would only stand in the way.
  if (!pReply || pReply->Code() != eServerResult::OK_Success) return DoCloseInstant();
  UIPopup_Character::onRefreshCallback(true);
  ClosePopup();
  const bool sold = _workType == eWorkType::Sell;
  if (const auto result = Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
    result->OnOpen(pReply->rewards, sold ? "GameText_Sell_Complete" : "GameText_Decom_Complete", true);
  }
  // This runs even if the result popup did not open, because the request has succeeded and the
  // caller must drop the records it still holds as selected.
  _onAccept();
}
