/*
 * Declares the equipment result popup and its stat rows. Set takes both records and keeps them,
 * because the clip starts on the old one and ShowCurrent needs the new one later. The popup fills
 * in the base class's hooks for the current values, the count, the material slots and the end.
 */
#pragma once

#include <string>
#include <vector>

#include "game/definitions/enums/StatEnums.h"
#include "player/records/ItemRecords.h"
#include "ui/screens/character/UIPopup_GrowthEffect.h"

class UIFeature_SFX;
class UIList_Slot_ItemEquip;

/// A piece of equipment reinforced: the materials flying in, the bar filling, and its stats counting up.
class UIPopup_Effect_EquipLvUp : public UIPopup_GrowthEffect {
  COMPONENT(UIPopup_Effect_EquipLvUp, UIPopup_GrowthEffect)

  using Equipment = Ptr<ServerData_Item_Equip>;

  UIPopup_Effect_EquipLvUp() : UIPopup_GrowthEffect("SFX_EXP_Charging") {}

  /// One stat line; its stat is the item's stat at that place.
  struct EquipLevelUpStatElement : StatRow {
    // Max marks a row without a stat; Init looks the value up again on each call.
    eActorStatParam::e statType = eActorStatParam::Max;

    // `bReset` also sets the starting value; without it only the end value moves.
    void Init(const ServerData_Item_Equip& pItem, int nIndex, bool bReset);
    void Update(float t) const;
  };

  void Set(Equipment pCurrent, Equipment pPrevious, std::vector<Equipment> vMaterials, bool bIsLevelUp);
  void SetData(const Equipment& pItem, bool bReset);

  void Describe(Fields& f) override;

 protected:
  void ShowCurrent() override { SetData(_curData, false); }
  void DrawCountUp(float t) override;
  std::vector<Ref<Component>> MaterialSlots() const override;
  void Finish() override;

 private:
  void DrawExp(float t);

  std::vector<Ref<UIList_Slot_ItemEquip>> _curActor, _matActors;
  std::vector<Ref<SceneObject>> _matActorsEffect;
  std::vector<Ref<UIFeature_SFX>> _matSfx;
  Ref<SceneObject> _levelUpRoot, _levelUpEffect;
  Ref<Text> _levelUpDest;
  Ref<Image> _expSlider;
  Ref<Text> _expDest;
  std::vector<EquipLevelUpStatElement> _showStatus;

  Equipment _curData, _prevData;
  // The ends of the bar's count, as total experience and not as progress within a level.
  uint32_t _startExp = 0, _endExp = 0;
};
