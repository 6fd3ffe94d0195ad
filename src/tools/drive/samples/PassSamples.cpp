#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/store/UIPopup_CharGatchaResult.h"

namespace {

/// What the summon store does when its buttons are tapped.
void Summon(const std::string& product) {
  UserDataManager::MyUserData()->RequestPurchaseProduct(product, false, nullptr, true, {});
}

void OpenSummonOne() { Summon("Static_PremiumSummon"); }
void OpenSummonTen() { Summon("Static_PremiumSummon10"); }
void OpenEquipmentTen() { Summon("Static_Summon_Equip10"); }

/// The first character of that rarity, in the order of the tables.
Ptr<ServerData_Actor> OfRarity(int rarity) {
  for (const auto& row : GameTable_Actor::Instance()->TableData_PC().Values()) {
    const auto character = ServerData_Actor::Create(std::string(row->TId()), 1, 1);
    if (character && character->GetCharacterRarity() == rarity) return character;
  }
  return nullptr;
}

/// Nine common draws with one rare one in sixth place.
void OpenRareInSixth() {
  std::vector<Ptr<ServerData_Actor>> draws(10, OfRarity(1));
  draws[5] = OfRarity(3);
  Qv::QvUIManager::OpenPopup<UIPopup_CharGatchaResult>()->Set(draws, {});
}

void OpenOffer() { Qv::Utils::StoreOpen_PopupStore(GameTable_Store::Instance()->FindPopupProduct("Package_Level10")); }

const ScreenSampleTable kSamples{
    {"SummonOne", OpenSummonOne},           {"SummonTen", OpenSummonTen}, {"EquipmentSummonTen", OpenEquipmentTen},
    {"RevealRareInSixth", OpenRareInSixth}, {"PopupOffer", OpenOffer},
};

}  // namespace
