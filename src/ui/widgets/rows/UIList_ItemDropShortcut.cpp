/*
 * Draws one row of an item's drop places and takes the player there on a click. Init copies the
 * record, and everything later works from that copy: the icon, the text, the state of the button
 * and the choice of screen. GetEnableContent is the one gate; Init uses it to draw the button and
 * the click handler asks it again.
 */
#include "ui/widgets/rows/UIList_ItemDropShortcut.h"

#include "battle/modes/RuleManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/character/UIPopup_Sell_Actor.h"
#include "ui/screens/stage/UIPopup_Challenge_Raid.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;
using Qv::QvUIManager;

namespace {

// Here paramA is a store category and paramB a menu within it. Both are turned into their enum
// names, since the store table is searched by name. An unknown category or menu gives an empty
// name.
std::string StoreMenuName(const ItemDropData& place) {
  const auto category = GameTable_Store::Instance()->FindCategory(Enums::ToString(eStoreCategory::e(place.paramA)));
  if (!category) return {};
  for (const auto& menu : category->menu) {
    if (menu->CheckEqual(Enums::ToString(eStoreMenu::e(place.paramB)))) return Localised(menu->localName);
  }
  return {};
}

// The parameters change their meaning with the content: paramA is a difficulty for Scenario and
// DailyDungeon, but a plain number in the text for Hunt.
std::string NameOf(const ItemDropData& place) {
  // A lambda, so that paramA is read as a difficulty only in the cases where it is one.
  const auto difficulty = [&] { return Localised(eDifficulty::GetLocalstring(eDifficulty::e(place.paramA))); };
  switch (place.content) {
    case eContentType::Scenario:
      return Localised("UI_Short_Cut_Text_Advanture", place.paramB, place.paramC, difficulty());
    case eContentType::DailyDungeon:
      return Localised("UI_Short_Cut_Text_Daily",
                       Localised(eWeekType::GetLocalStringDailyDungeon(eWeekType::e(place.paramB))), difficulty());
    case eContentType::Hunt: return Localised("UI_Short_Cut_Text_Hunt", place.paramA);
    case eContentType::Store: return Localised("UI_Short_Cut_Text_Store", StoreMenuName(place));
    case eContentType::CharacterDissemble: return Localised("UI_Short_Cut_Text_Char_Dissem");
    case eContentType::Raid: return Localised("UI_Raid");
    default: return {};
  }
}

// The threshold itself counts: with a required level of 10, level 10 passes and level 9 does not.
bool HasReached(eGameEnvVar::e accountLevel) {
  return UserDataManager::MyUserData()->UserLevel() >= GameTable_EnvVars::GetVarInt(accountLevel);
}

}  // namespace

DEFINE_COMPONENT(UIList_ItemDropShortcut)

void UIList_ItemDropShortcut::Describe(Fields& f) { FIELDS(f, _icon, _iconSprites, _desc, _shortcut); }

void UIList_ItemDropShortcut::OnWake() { _shortcut->onClick.Add(this, &UIList_ItemDropShortcut::OnClickShortCut); }

void UIList_ItemDropShortcut::Init(const ItemDropData& pData) {
  _dropData = pData;
  // The list is indexed by the content value, and at() throws past its end, so it needs a sprite
  // for each valid content.
  ShowSprite(_icon, eContentType::IsValid(pData.content) ? _iconSprites.at(pData.content) : nullptr);
  _desc->SetText(NameOf(pData));
  _shortcut->SetInteractable(GetEnableContent());
  SafeActive(_shortcut, RuleManager::IsRunning(eGameRuleType::Lobby));
}

bool UIList_ItemDropShortcut::GetEnableContent() const {
  switch (_dropData.content) {
    case eContentType::Scenario:
    case eContentType::Store: return true;
    case eContentType::DailyDungeon: return HasReached(eGameEnvVar::OPEN_ACCOUNT_LEVEL_WEEKLY);
    case eContentType::Hunt: return HasReached(eGameEnvVar::OPEN_ACCOUNT_LEVEL_CHALLENGE);
    case eContentType::CharacterDissemble: return HasReached(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR);
    case eContentType::Raid: return GameTable_EnvVars::GetVarBool(eGameEnvVar::RAID_UNLOCK);
    default: return false;
  }
}

void UIList_ItemDropShortcut::OnClickShortCut() {
  // Asked before anything is closed, so a refused click leaves the open popups alone. The player's
  // level may also have changed since Init drew the button.
  if (!GetEnableContent()) return;
  QvUIManager::CloseAllPopup();
  switch (_dropData.content) {
    case eContentType::Scenario: QvUIManager::OpenPopup("UIPopup_StageSelect"); break;
    case eContentType::DailyDungeon: QvUIManager::OpenPopup("UIPopup_Challenge_Daily"); break;
    case eContentType::Hunt: QvUIManager::OpenPopup("UIPopup_Challenge_Hunt"); break;
    case eContentType::Store:
      Qv::Utils::StoreOpen_Tab(eStoreCategory::e(_dropData.paramA), eStoreMenu::e(_dropData.paramB));
      break;
    case eContentType::CharacterDissemble:
      if (const auto screen = QvUIManager::OpenPopup<UIPopup_Sell_Actor>()) screen->Init(false);
      break;
    case eContentType::Raid:
      if (const auto screen = QvUIManager::OpenPopup<UIPopup_Challenge_Raid>()) screen->Init("RAID_NORMAL");
      break;
    default: break;
  }
}
