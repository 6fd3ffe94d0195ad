#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/MissionEnums.h"

class StoreTableData_Product;

/// Jumps to the game's screens from anywhere.
namespace Qv::Utils {

/// Tells the player that what they asked for is not in this version yet.
void ShowNotAvailable();
std::string AddressOfScreen(std::string_view szName);
bool IsScreenAvailable(std::string_view szName);
/// Opens the screen of that name; for one that this version lacks it says so and answers nothing.
Ref<UIPopup> OpenScreen(std::string_view szName);
template <class T>
Ref<T> OpenScreen(std::string_view szName = T::StaticType().Name()) {
  return OpenScreen(szName).template As<T>();
}
/// A toast with the text of that key, which stays on top of scene changes and fades.
void ShowGlobalNotice(std::string_view szKey, std::string_view szFallback = {});

/// `action` runs when the stage map has opened, and for no other location.
void MissionLocationUIOpen(eMissionLocationType::e eType, Callback<> action = nullptr);

void StoreOpen_Direct(eStoreCategory::e eCategoryType, eStoreMenu::e eMenu);
/// Asks first, with the text of the key `szDesc`.
void StoreOpen(eStoreCategory::e eCategoryType, eStoreMenu::e eMenu, const std::string& szDesc);
/// Switches the store to that tab when it is the topmost popup; otherwise closes every popup and opens it there.
void StoreOpen_Tab(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
void StoreOpen_PopupStore(const Ptr<StoreTableData_Product>& pProduct);

/// Forgets the player and returns to the title.
void GameInit();
void LoadGameTitle();

}  // namespace Qv::Utils
