#pragma once

#include <map>

#include "base/Color.h"
#include "engine/ui/Forward.h"
#include "framework/core/locale/LanguageListeners.h"
#include "game/definitions/enums/StatEnums.h"

class RuneSetItemData;
struct EquipmentStat;
struct ServerData_Actor_Client;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;

/// One stat: its name, a character's own value, and what gear and the character book add. A row for an item hides
/// itself when the item has no stat at that index.
class UIElement_CharStatus : public Qv::LanguageListener {
  COMPONENT(UIElement_CharStatus, Qv::LanguageListener)

  using StatBonuses = std::map<eActorStatParam::e, float>;

  /// The stat that the template names.
  void Init(const Ptr<ServerData_Actor_Client>& pActor, const StatBonuses& bookBonuses = {});
  void Init(const Ptr<ServerData_Item_Equip>& pItem, int nIndex);
  void Init(const Ptr<ServerData_Item_Rune>& pRune, int nIndex);
  void Init(const Ptr<RuneSetItemData>& pSet, int nIndex, bool bActivated);

  void SetTextColorActivate(bool bActivated);
  void SetStatValueText(Ref<Text> pText, bool bForcedSign, float fValue, bool bMain) const;
  /// Ready-made texts.
  void SetStatText(std::string_view szName, std::string_view szValue);
  void RefreshStatName();
  eActorStatParam::e StatType() const { return _statType; }

  void Describe(Fields& f) override;
  void OnChangeLanguage() override { RefreshStatName(); }

 private:
  void ShowItemStat(const EquipmentStat& stat, bool forcedSign);

  eActorStatParam::e _statType = eActorStatParam::Max;
  Ref<Text> _statName, _statEquip, _statValue;
  Color _activatedColor = Color::White();
  Color _deactivatedColor{0.5f, 0.5f, 0.5f};
  bool _ignoreEquipStatWhenZero = false;
};

/// One stat before and after a change.
class UIElement_CharStatChanges : public Component {
  COMPONENT(UIElement_CharStatChanges, Component)

  /// Shows both values.
  void SetConst(eActorStatParam::e eType, float fCurrent, float fNext);
  /// Shows the value and, unless it is 0, the signed change.
  void SetOffset(eActorStatParam::e eType, float fCurrent, float fChange);

  void Describe(Fields& f) override;

 private:
  /// False, with every text emptied, for `Max`.
  bool ShowName(eActorStatParam::e type);

  Ref<Text> _statName, _statName_2, _stat_Curr, _stat_Next;
  bool _color_Enabled = true;
  Color _color_NextPositive = Color::White(), _color_NextNegative = Color::White();
};
