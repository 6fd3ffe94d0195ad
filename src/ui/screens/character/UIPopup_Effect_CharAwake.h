#pragma once

#include <string>
#include <vector>

#include "game/definitions/enums/StatEnums.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/UIPopup_GrowthEffect.h"

class Sprite;
class UIFeature_ActorInfo;
class UIList_Slot_Actor;
class UIList_Slot_Skill;

/// An awakening or a transcendence: the materials, the character with its new stars or badge, and the stats that the
/// step raised counting up. The skip button ends the clip, and then closes.
class UIPopup_Effect_CharAwake : public UIPopup_GrowthEffect {
  COMPONENT(UIPopup_Effect_CharAwake, UIPopup_GrowthEffect)

  using Actor = Ptr<ServerData_Actor_Client>;

  UIPopup_Effect_CharAwake() : UIPopup_GrowthEffect("SFX_Character_Wakeing_001") {}

  /// One stat line; its stat is the awakening table's at that place.
  struct CharWakeUpStatElement : StatRow {
    eActorStatType::e statType = eActorStatType::Max;

    void Init(const ServerData_Actor_Client& pActor, int nIndex, bool bReset);
    void Update(float t) const;
  };

  /// Without `bIsAwake` it shows a transcendence.
  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsAwake);
  void SetActorData(const Actor& pActor, bool bReset);

  void Describe(Fields& f) override;

 protected:
  void ShowCurrent() override { SetActorData(_curData, false); }
  void DrawCountUp(float t) override;
  std::vector<Ref<Component>> MaterialSlots() const override;

 private:
  Ref<Image> _background;
  Ptr<Sprite> _background_Awake, _background_Trans;
  std::vector<Ref<SceneObject>> _matActorRoot;
  std::vector<Ref<UIList_Slot_Actor>> _matActors;
  Ref<Image> _strokeImage;
  Ptr<Sprite> _strokeAwake, _strokeTrans;
  Ref<Text> _StrokeText;
  std::vector<Ref<Image>> _stars, _trans;
  Ref<Text> _transDest;
  Ref<UIFeature_ActorInfo> _actorInfo;
  Ref<Image> _actorIllust;
  Ref<Text> _skillTypeDest;
  Ref<SceneObject> _leaderSkill_UI_Area;
  Ref<UIList_Slot_Skill> _leaderSkill;
  std::vector<CharWakeUpStatElement> _showStatus;
  Ref<Text> _subject;
  Ref<SceneObject> _maxSkillLevelIncreased;

  Actor _curData, _prevData;
};
