#pragma once

#include <string>
#include <vector>

#include "game/definitions/enums/StatEnums.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/UIPopup_GrowthEffect.h"

class UIFeature_SFX;
class UIList_Slot_Actor;

/// A character's level-up: the materials flying in, the bar filling level by level, the stats counting up from the old
/// values to the new ones, and the training points gained. The skip button ends the clip, and then closes.
class UIPopup_Effect_CharLvUp : public UIPopup_GrowthEffect {
  COMPONENT(UIPopup_Effect_CharLvUp, UIPopup_GrowthEffect)

  using Actor = Ptr<ServerData_Actor_Client>;

  UIPopup_Effect_CharLvUp() : UIPopup_GrowthEffect("SFX_EXP_Charging") {}

  /// One stat line; its stat is the template's.
  struct CharLevelUpStatElement : StatRow {
    eActorStatType::e statType = eActorStatType::Max;

    void Init(const ServerData_Actor_Client& pActor, bool bReset);
    void Update(float t) const;
    void Describe(Fields& f);
  };

  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsLevelUp);
  /// For items as materials: the clip goes straight to where the numbers start to count.
  void SetSkipMaterialEffect(Actor pCurrent, Actor pPrevious, bool bIsLevelUp);
  void SetActorData(const Actor& pActor, bool bReset);

  void Describe(Fields& f) override;

 protected:
  void ShowCurrent() override { SetActorData(_curData, false); }
  void DrawCountUp(float t) override;
  std::vector<Ref<Component>> MaterialSlots() const override;
  void Finish() override;

 private:
  void ShowLevelUp(bool bIsLevelUp);
  void DrawExp(float t);

  std::vector<Ref<UIList_Slot_Actor>> _curActor, _matActors;
  std::vector<Ref<SceneObject>> _matActorsEffect;
  std::vector<Ref<UIFeature_SFX>> _matSfx;
  Ref<SceneObject> _levelUpEffect, _levelUpRoot;
  Ref<Text> _levelUpDest;
  Ref<Image> _expSlider;
  Ref<Text> _expDest;
  std::vector<CharLevelUpStatElement> _showStatus;
  Ref<Text> _trainingPoint;

  Actor _curData, _prevData;
  uint32_t _startExp = 0, _endExp = 0;
};
