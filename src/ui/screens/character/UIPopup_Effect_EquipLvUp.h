#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/StatEnums.h"
#include "player/records/ItemRecords.h"

class ClipPlayer;
class UIFeature_SFX;
class UIList_Slot_ItemEquip;

/// A piece of equipment reinforced: the materials flying in, the bar filling, and its stats counting up.
class UIPopup_Effect_EquipLvUp : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_EquipLvUp, Qv::UIPopup)

  using Equipment = Ptr<ServerData_Item_Equip>;

  /// One stat line; its stat is the item's stat at that place.
  struct EquipLevelUpStatElement {
    Ref<Text> statName, statDest, statChanged;
    eActorStatParam::e statType = eActorStatParam::Max;
    float _startValue = 0, _endValue = 0;

    void Init(const ServerData_Item_Equip& pItem, int nIndex, bool bReset);
    void Update(float t) const;
    void Describe(Fields& f);
  };

  void Set(Equipment pCurrent, Equipment pPrevious, std::vector<Equipment> vMaterials, bool bIsLevelUp);
  void SetData(const Equipment& pItem, bool bReset);

  void OnAnimEvent();
  void OnClickSkip();
  void PlayMaterialPopSfx(int nIndex);
  void OnPlayMaterialPopSfx_01() { PlayMaterialPopSfx(0); }
  void OnPlayMaterialPopSfx_02() { PlayMaterialPopSfx(1); }
  void OnPlayMaterialPopSfx_03() { PlayMaterialPopSfx(2); }
  void OnPlayMaterialPopSfx_04() { PlayMaterialPopSfx(3); }
  void OnPlayMaterialPopSfx_05() { PlayMaterialPopSfx(4); }
  void OnPlayMaterialPopSfx_06() { PlayMaterialPopSfx(5); }
  void OnPlayMaterialPopSfx_07() { PlayMaterialPopSfx(6); }
  void OnPlayMaterialPopSfx_08() { PlayMaterialPopSfx(7); }
  void OnPlayMaterialPopSfx_09() { PlayMaterialPopSfx(8); }
  void OnPlayMaterialPopSfx_10() { PlayMaterialPopSfx(9); }

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;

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
  std::string _materialPopSfxTid = "SFX_EXP_Charging";
  Ref<Button> _skip;
  Ref<ClipPlayer> _animation;

  Equipment _curData, _prevData;
  float _leastLerpTime = 0;
  uint32_t _startExp = 0, _endExp = 0;
};
