/*
 * Draws one piece of equipment from its server record and the definition found through it. Init
 * clears the slot, shows the definition with grade, runes and restriction, and then fills the
 * status lines and the special option. Pieces that only provide experience stop halfway and keep
 * the rest hidden. The grade text is a separate step: Init clears it, and SetEquipGrade has to be
 * called afterwards to show it.
 */
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/status/GradeLooks.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;

namespace {

// Null for an empty slot, an unknown id or a definition that is not equipment.
Ptr<GameItemData_Equipment> DefinitionOf(const Ptr<ServerData_Item_Equip>& item) {
  if (!item) return nullptr;
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, item->tId).As<GameItemData_Equipment>();
}

/// What the piece does for the character whom it was made for; empty for a common piece.
std::string SpecialOptionOf(const GameItemData_Equipment& equipment) {
  const auto owner = GameTable_Actor::Instance()->FindActorData(eActorType::PC, equipment.exclusive, false);
  const Ptr<EquipmentStat>& stat = equipment.exclusiveStat;
  // Max stands for no stat here, so such a piece counts as having no option.
  if (!owner || !stat || stat->statType == eActorStatParam::Max) return {};

  // The wording carries the sign and the number is shown without it: -15 picks the decrease text
  // with 15.
  std::string text = Localised(
      stat->statValue < 0 ? "Item_Equipment_Text_Private_Weapon_Decrease" : "Item_Equipment_Text_Private_Weapon",
      Localised(owner->nameLocale), Localised(eActorStatParam::GetName(stat->statType)),
      eActorStatParam::ParseStatString(stat->statType, false, std::abs(stat->statValue)));
  if (stat->statType == eActorStatParam::HPRECOVER_PER_HIT) text += "\n" + Localised("UI_HIT_HP_Desc");
  return text;
}

}  // namespace

DEFINE_COMPONENT(UIList_Slot_ItemEquip)

void UIList_Slot_ItemEquip::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _itemInfoRect, _itemType, _root_ExpExclusive, _isExclusive, _isExclusiveActivated, _equipType,
                  _isEquiped, _runeSlot_Empty, _runeSlot_Equiped, m_descObj, _exclusiveNameDest, _exclusive, _gradeText,
                  _gradeTextSimple, _equipTypeText, _statusList, _specialOptionDestination, _equipLimitObj,
                  _equipLimitText, m_frameRoot, m_equipRarity);
}

void UIList_Slot_ItemEquip::Init(Ptr<ServerData_Item_Equip> pItem, ClickCallback pOnClick) {
  // A destroyed slot is left before any member or widget is touched.
  if (IsDestroyed()) return;
  _curItem = std::move(pItem);
  _onClick = std::move(pOnClick);
  Clear();

  const Ptr<GameItemData_Equipment> equipment = DefinitionOf(_curItem);
  if (equipment) ShowDefinition(*equipment);
  // Runs for an empty slot too, so that lines of the previous piece do not stay. Each line gets
  // its index and picks its own part of the record.
  for (int i = 0; i < std::ssize(_statusList); ++i) _statusList[i]->Init(_curItem, i);
  ShowSpecialOption(equipment ? SpecialOptionOf(*equipment) : std::string());
  onChanged();
}

// Brings a reused slot back to the empty look. ShowDefinition and ShowGrade mostly switch things
// on, so a part missing here could stay from the last piece.
void UIList_Slot_ItemEquip::Clear() {
  Release();
  SetBasicSlot();
  SetBackgroundColor(Color::White());
  SafeEnable(_backgroundCheck, false);
  SafeActive(std::array{_root_ExpExclusive, _isEquiped, _equipLimitObj, m_descObj}, false);
  SafeActive(std::array{_itemType, _equipType, _isExclusive}, false);
  for (const Ref<Text> text : {_exclusive, _gradeText, _equipTypeText}) ShowText(text, {}, false);
  SafeSetText(_gradeTextSimple, {});
  SetRuneSlot(0, {});
}

// Relies on _curItem being set, which holds because the definition was found through it.
void UIList_Slot_ItemEquip::ShowDefinition(const GameItemData_Equipment& equipment) {
  SetIcon(equipment.iconData);
  SetName(equipment.nameLocale);
  SetDesc(equipment.descLocale, true);
  // Level 7 shows as "+7", and level 0 shows nothing.
  SetReinforce(_curItem->GetCurLevel(), "+{0}");
  SafeActive(_isEquiped, _curItem->ownerUniqueID != kNoID);
  // A piece made for one character is not given the element mark and text as well.
  if (!GameTableData::IsAvailableID(equipment.exclusive)) ShowElementRestriction(equipment);
  ShowGrade(equipment);
  SetRuneSlot(_curItem->GetRuneSlotCount(), _curItem->rune);
}

// Max means any element may use the piece, and nothing is shown. Otherwise the icon appears even
// where the element has no text, while the text is hidden for pieces that only provide experience.
void UIList_Slot_ItemEquip::ShowElementRestriction(const GameItemData_Equipment& equipment) {
  if (equipment.typeRestraint == eActorElementType::Max) return;
  ShowSprite(_itemType, GameDefine::GetActorElementIcon(equipment.typeRestraint));
  const std::string element = Localised(eActorElementType::GetLocalstring(equipment.typeRestraint));
  if (element.empty()) return;
  ShowText(_exclusive, Localised("Character_Private_Text", element), !equipment.exclusiveOnlyExpProvide);
}

void UIList_Slot_ItemEquip::ShowGrade(const GameItemData_Equipment& equipment) {
  // Grades count from 1 but the looks from 0, so grade 4 uses index 3 for frame, background and
  // rarity.
  const int gradeIndex = equipment.grade - 1;
  if (m_frameRoot) m_frameRoot->SetEquipFrame(gradeIndex);
  SetBackgroundImage(gradeIndex);
  ShowText(_equipTypeText, Localised(eActorEquipSlot::GetLocalstring(equipment.equipSlot)));

  const bool onlyExp = equipment.exclusiveOnlyExpProvide;
  SafeActive(_root_ExpExclusive, onlyExp);
  // Set in both cases, since the tint of an experience piece would otherwise stay on the next
  // icon.
  SafeSetColor(_icon, onlyExp ? GameDefine::GetExpEquipGradeColor(equipment.grade) : Color::White());
  // Type icon, description, rarity and limit stay as Clear left them, which is hidden.
  if (onlyExp) return;

  ShowSprite(_equipType, GameDefine::GetEquipTypeIcon(equipment.equipSlot));
  SafeActive(m_descObj, true);
  if (m_equipRarity) m_equipRarity->SettingWithoutSlot(gradeIndex);
  SafeActive(_equipLimitObj, _curItem->limit > 0);
  SafeSetText(_equipLimitText, std::to_string(_curItem->limit));
}

// An empty text also takes away the check background and shrinks the info area to its lower
// height.
void UIList_Slot_ItemEquip::ShowSpecialOption(const std::string& text) {
  SafeEnable(_backgroundCheck, !text.empty());
  ShowText(_specialOptionDestination, text, !text.empty());
  if (_itemInfoRect) _itemInfoRect->SetHeight(text.empty() ? NON_SPECIALDESC_HEIGHT : SPECIALDESC_HEIGHT);
}

// Release comes through here as well, so the second name is cleared together with the first.
void UIList_Slot_ItemEquip::SetName(std::string_view szKey) {
  Base::SetName(szKey);
  SafeSetText(_exclusiveNameDest, Localised(szKey));
}

// Sockets and runes are shown independently. A count of 2 with the runes {5, kNoID} shows two
// sockets and fills only the first; icons beyond the end of the list are hidden.
void UIList_Slot_ItemEquip::SetRuneSlot(int nCount, const std::vector<int64_t>& vRunes) {
  for (int i = 0; i < std::ssize(_runeSlot_Empty); ++i) SafeActive(_runeSlot_Empty[i], i < nCount);
  for (size_t i = 0; i < _runeSlot_Equiped.size(); ++i) {
    SafeActive(_runeSlot_Equiped[i], i < vRunes.size() && vRunes[i] != kNoID);
  }
}

void UIList_Slot_ItemEquip::SetExclusiveGlow(bool bShow) {
  SafeActive(_isExclusiveActivated, bShow);
  if (_isExclusive) SafeEnable(_isExclusive->GetComponent<CanvasGroup>(), bShow);
}

void UIList_Slot_ItemEquip::SetBasicSlot() {
  if (m_frameRoot) m_frameRoot->SetBasicFrame();
  if (m_equipRarity) m_equipRarity->SetNoneRarity();
  SetBackgroundImage(0);
}

// Works from the record passed in, not from the one in the slot. Without a definition the text
// stays as it is. The text takes the grade itself, the colour the index one below it.
void UIList_Slot_ItemEquip::SetEquipGrade(const Ptr<ServerData_Item_Equip>& pItem) {
  const Ptr<GameItemData_Equipment> equipment = DefinitionOf(pItem);
  if (!equipment) return;
  const bool onlyExp = equipment->exclusiveOnlyExpProvide;
  ShowText(_gradeText, Localised(onlyExp ? "Item_WPN_EXP" : GameDefine::GetItemGradeText(equipment->grade, false)));
  SafeSetColor(_gradeText, onlyExp ? Color::White() : GameDefine::GetGradeColor(equipment->grade - 1));
}

// The reports go first, so the popup checks see what was open at the click and not what the
// callback opens or closes. Each report is dropped once its sequence has been completed.
void UIList_Slot_ItemEquip::OnClickButton() {
  using Condition = eTutorialCondition;
  ReportToTutorial(eTutorialSequence::Character_Equipment, {Condition::Enter_Character_Equipment});
  if (Qv::QvUIManager::IsOpened("UIPopup_ChangeEquipment")) {
    ReportToTutorial(eTutorialSequence::Character_Equipment,
                     {Condition::Character_Equip_Select, Condition::Character_Equip_Select_Done});
  }
  if (Qv::QvUIManager::IsOpened("UIPopup_EquipReinforce")) {
    ReportToTutorial(eTutorialSequence::Character_EquipmentReinforce,
                     {Condition::Character_EquipReinForce_Select, Condition::Character_EquipReinForce_Select_Done});
  }
  // Reported for a click in whatever popup, unlike the two above.
  ReportToTutorial(eTutorialSequence::Equip_Detail_LevelUp,
                   {Condition::Enter_Equip_Detail_LevelUp, Condition::Enter_Equip_Detail_LevelUp_Done});
  _onClick(this);
}
