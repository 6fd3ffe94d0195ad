#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/StatEnums.h"
#include "player/records/ServerData_Actor_Client.h"

class ClipPlayer;
class UIFeature_SFX;
class UIList_Slot_Actor;

/// A character's level-up: the materials flying in, the bar filling level by level, the stats counting up from the old
/// values to the new ones, and the training points gained. The skip button ends the clip, and then closes.
class UIPopup_Effect_CharLvUp : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharLvUp, Qv::UIPopup)

  using Actor = Ptr<ServerData_Actor_Client>;

  /// One stat line; its stat is the template's.
  struct CharLevelUpStatElement {
    Ref<Text> statName, statDest, statChanged;
    eActorStatType::e statType = eActorStatType::Max;
    float _startValue = 0, _endValue = 0;

    void Init(const ServerData_Actor_Client& pActor, bool bReset);
    void Update(float t) const;
    void Describe(Fields& f);
  };

  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsLevelUp);
  /// For items as materials: the clip goes straight to where the numbers start to count.
  void SetSkipMaterialEffect(Actor pCurrent, Actor pPrevious, bool bIsLevelUp);
  void SetActorData(const Actor& pActor, bool bReset);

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
  std::string _materialPopSfxTid = "SFX_EXP_Charging";
  Ref<Button> _skip;
  Ref<ClipPlayer> _animation;

  Actor _curData, _prevData;
  float _leastLerpTime = 0;
  uint32_t _startExp = 0, _endExp = 0;
};
