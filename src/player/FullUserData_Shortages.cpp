/*
 * Checks whether the player has the room or the food for an action, and tells them what is short.
 * CheckInventoryAffort and CheckEnoughFood return their verdict at once and may open a dialog on
 * the way, so the caller has to stop on a refusal and is not resumed afterwards. ShortageText
 * words the message for CheckEnoughFood and Popup_LackGood.
 */
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/Shortcuts.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/ServerErrorDialogs.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/rubyDiaLogic.h"

namespace {

using Qv::QvLocaleTable;
using Qv::QvUIManager;

// The goods name is filled into the localized text. Costs without a text of their own, such as
// FOOD and CASH, take the general one. The keys are lookup strings and have to match the locale
// table letter for letter.
std::string ShortageText(eCostType::e eCost, const std::string& goodsName) {
  const auto text = [&](const char* key) { return Qv::UIUtils::Format(QvLocaleTable::GetLocalstring(key), goodsName); };
  switch (eCost) {
    case eCostType::DEFAULT: return text("Store_Buy_Gold_LackGods");
    case eCostType::TOKEN_PVP: return text("Store_Buy_Honor_LackGoods");
    case eCostType::GOLDDUST: return text("Store_Buy_Wanted_LackGods");
    case eCostType::RAIDPOINT: return text("Store_Buy_RaidPoint_LackGods");
    default: return text("Store_Buy_LackGoods");
  }
}

}  // namespace

eServerResult::e FullUserData::CheckInventoryAffort(bool bCheckChar, bool bCheckItem, bool bShowError, int nReqChar,
                                                    int nReqItem) {
  eServerResult::e result = eServerResult::OK_Success;
  if (bCheckChar && !LastUserData()->CheckInventoryAffort(true, nReqChar))
    result = eServerResult::GameErr_FullStackCharacter;
  // Checked second and overwrites the first result, so when both are full the caller and the
  // dialog hear only of the inventory.
  if (bCheckItem && !LastUserData()->CheckInventoryAffort(false, nReqItem))
    result = eServerResult::GameErr_FullStackInventory;
  if (result == eServerResult::OK_Success || !bShowError) return result;

  Qv::QvDebug::PrintLog(Qv::eMessageType::None, "Show shutdown popup4...");
  ServerErrorDialogs::OfferToMakeRoom(result);
  return result;
}

bool FullUserData::CheckEnoughFood(const SubStageTableData& nowStageInfo) {
  // Exactly enough is enough: 10 food pays for a cost of 10. Nothing is deducted here.
  if (UserDataManager::MyUserData()->GetFood() >= nowStageInfo.requireCost) return true;
  rubyDiaLogic::RechageFood(ShortageText(eCostType::FOOD, QvLocaleTable::GetLocalstring("UI_Food")), nullptr, nullptr);
  return false;
}

void FullUserData::Popup_LackGood(eCostType::e eCost) {
  const Ref<UIPopup_Notice> notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // SPECIAL and CASH are both presented as a lack of cash, with an offer to open the charge tab of
  // the store. Other costs get a plain message without that offer.
  if (eCost != eCostType::SPECIAL && eCost != eCostType::CASH) {
    return notice->Set(ShortageText(eCost, eCostType::GetLocalstring(eCost)), nullptr);
  }
  notice->Set(
      ShortageText(eCost, eCostType::GetLocalstring(eCostType::CASH)), "Cmn_Ok_Btn", "Cmn_Cancel_Btn",
      [] { Qv::Utils::StoreOpen_Tab(eStoreCategory::Charge, eStoreMenu::Charge_Charge); }, nullptr);
}
