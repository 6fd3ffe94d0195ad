#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/StatEnums.h"
#include "player/records/ServerData_Actor_Client.h"

class ClipPlayer;
class Sprite;
class UIFeature_ActorInfo;
class UIList_Slot_Actor;
class UIList_Slot_Skill;

/// An awakening or a transcendence: the materials, the character with its new stars or badge, and the stats that the
/// step raised counting up. The skip button ends the clip, and then closes.
class UIPopup_Effect_CharAwake : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharAwake, Qv::UIPopup)

  using Actor = Ptr<ServerData_Actor_Client>;

  /// One stat line; its stat is the awakening table's at that place.
  struct CharWakeUpStatElement {
    Ref<Text> statName, statDest, statChanged;
    eActorStatType::e statType = eActorStatType::Max;
    float _startValue = 0, _endValue = 0;

    void Init(const ServerData_Actor_Client& pActor, int nIndex, bool bReset);
    void Update(float t) const;
    void Describe(Fields& f);
  };

  /// Without `bIsAwake` it shows a transcendence.
  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsAwake);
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

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;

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
  std::string _materialPopSfxTid = "SFX_Character_Wakeing_001";
  Ref<Button> _skip;
  Ref<ClipPlayer> _animation;

  Actor _curData, _prevData;
  float _leastLerpTime = 0;
};
