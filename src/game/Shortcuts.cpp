/*
 * Shortcuts that take the player to a screen, a store tab or the title. A screen is looked for by
 * its address before it is opened; if it does not exist, a notice appears and the caller gets
 * null. Mission locations and store requests are mapped to screen names and go through that check.
 * Where the other popups have to go, they are closed first, and only if the destination exists.
 */
#include "game/Shortcuts.h"

#include "battle/world/GameManager.h"
#include "engine/assets/Resources.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/map/UIPopup_StageSelect.h"
#include "ui/screens/store/UIPopup_PopupStore.h"
#include "ui/screens/store/UIPopup_Store.h"

namespace Qv::Utils {
namespace {

constexpr std::string_view kItemStore = "UIPopup_Store_Item";
constexpr std::string_view kSummonStore = "UIPopup_Store_Actor";
constexpr std::string_view kChallengeHub = "UIPopup_Operation";

// The name is compared because the summon store is opened as a UIPopup_Store too; the class alone
// would not tell them apart.
Ref<UIPopup_Store> AsItemStore(Ref<UIPopup> popup) {
  return popup && popup->Type().Name() == kItemStore ? popup.As<UIPopup_Store>() : nullptr;
}

void OpenStore(std::string_view name, eStoreCategory::e category, eStoreMenu::e menu) {
  if (const auto store = OpenScreen<UIPopup_Store>(name)) store->OnOpen(category, menu);
}

/// The player keeps the screens that they have when there is nowhere to go.
void ClearTheWayFor(std::string_view name) {
  if (IsScreenAvailable(name)) QvUIManager::CloseAllPopup();
}

}  // namespace

void ShowNotAvailable() { ShowGlobalNotice("Cmn_Not_Available_Yet"); }

std::string AddressOfScreen(std::string_view szName) { return Format("{0}/{1}", GEnv::Get()->_uiPrefabFolder, szName); }

// Looks for the screen's .xml resource, so a screen can be named in code before it exists.
bool IsScreenAvailable(std::string_view szName) { return Resources::Exists(AddressOfScreen(szName), ".xml"); }

Ref<UIPopup> OpenScreen(std::string_view szName) {
  if (IsScreenAvailable(szName)) return QvUIManager::OpenPopup(szName);
  ShowNotAvailable();
  return nullptr;
}

void ShowGlobalNotice(std::string_view szKey, std::string_view szFallback) {
  const auto toast = QvUIManager::OpenPopup<UIPopup_BarNotice>();
  if (!toast) return;
  std::string text = QvLocaleTable::GetLocalstring(szKey);
  // A lookup without a result shows as an empty text or as the key itself. In both cases the
  // fallback is used if there is one; otherwise the text stays as it was found.
  if (!szFallback.empty() && (text.empty() || text == szKey)) text = szFallback;
  toast->Object()->SetParent(QvGlobalUI::Instance()->Root(), false);
  toast->AutoCloseSet(text);
}

void MissionLocationUIOpen(eMissionLocationType::e eType, Callback<> action) {
  switch (eType) {
    case eMissionLocationType::ADVENTURE:
      // Only this destination takes the action; for the others it is dropped uncalled.
      if (const auto map = OpenScreen<UIPopup_StageSelect>()) map->openAction(std::move(action));
      break;
    case eMissionLocationType::CHALLENGE:
      // Clearing has to come before opening, since afterwards it would close the hub as well.
      ClearTheWayFor(kChallengeHub);
      OpenScreen(kChallengeHub);
      break;
    case eMissionLocationType::CHARACTER: OpenScreen("UIPopup_Character"); break;
    case eMissionLocationType::GACHA:
      OpenStore(kSummonStore, eStoreCategory::Summons, eStoreMenu::Summons_Premium);
      break;
    case eMissionLocationType::EQUIPMENTS: OpenScreen("UIPopup_Inventory"); break;
    case eMissionLocationType::ARENA:
      ClearTheWayFor(kChallengeHub);
      // The arena leads to the same hub as the challenges, but its opening is also reported to the
      // tutorial, before the screen is requested.
      TutorialManager::ChangePopupState(std::string(kChallengeHub), true,
                                        TutorialManager::eTutorialConditionCategory::All);
      OpenScreen(kChallengeHub);
      break;
    default: break;
  }
}

void StoreOpen_Direct(eStoreCategory::e eCategoryType, eStoreMenu::e eMenu) {
  for (const Ref<UIPopup> popup : QvUIManager::OpenedPopupList()) {
    // An item store found at any depth is switched to the wanted tab, and no second one is opened.
    // This comes before the choice of store, so a request for Summons goes to it too.
    if (const Ref<UIPopup_Store> store = AsItemStore(popup)) return store->RefreshByTab(eCategoryType, eMenu);
  }
  OpenStore(eCategoryType == eStoreCategory::Summons ? kSummonStore : kItemStore, eCategoryType, eMenu);
}

void StoreOpen(eStoreCategory::e eCategoryType, eStoreMenu::e eMenu, const std::string& szDesc) {
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  // The player may answer long after this function has returned, so the category and menu are
  // captured by value.
  if (notice)
    notice->Set(
        szDesc, "Store_Move", "Cmn_No_Btn", [=] { StoreOpen_Direct(eCategoryType, eMenu); }, nullptr);
}

void StoreOpen_Tab(eStoreCategory::e eCategory, eStoreMenu::e eMenu) {
  // Only the popup that GetLastUIPopup returns counts here. An item store elsewhere in the list is
  // closed with the rest and opened afresh, unlike in StoreOpen_Direct.
  if (const auto store = AsItemStore(QvUIManager::GetLastUIPopup(false))) return store->RefreshByTab(eCategory, eMenu);
  ClearTheWayFor(kItemStore);
  OpenStore(kItemStore, eCategory, eMenu);
}

void StoreOpen_PopupStore(const Ptr<StoreTableData_Product>& pProduct) {
  // The product is passed on only when the screen could be opened; otherwise OpenScreen has dealt
  // with it.
  if (const auto offer = OpenScreen<UIPopup_PopupStore>()) offer->OnOpen(pProduct);
}

void GameInit() {
  // The user data is reset before the change of scene is requested, so the title does not start
  // from the old data.
  UserDataManager::Instance()->ResetMyUserData();
  LoadGameTitle();
}

void LoadGameTitle() { GameManager::Instance()->ChangeSceneToTitle(); }

}  // namespace Qv::Utils
