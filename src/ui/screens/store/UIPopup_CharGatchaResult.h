#pragma once

#include <deque>

#include "base/Routine.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ActorRecords.h"

class Animator;
class ActorTableData_PC;
class ClipPlayer;
class UIElement_CharacterRarity;
class UIFeature_ActorInfo;
class UIFeature_SFX;

/// Reveals what a summon has drawn, one at a time: a train that crashes, then a door in the colours of what stands
/// behind it, which the player taps open. A skip at a door runs on to the next rare draw and opens it by itself.
class UIPopup_CharGatchaResult : public Qv::UIPopup {
  COMPONENT(UIPopup_CharGatchaResult, Qv::UIPopup)

  /// A skip stops at a character of this rarity or more, or at equipment of this grade or more.
  static constexpr int NONE_SKIP_RARITY = 2;
  static constexpr int NONE_SKIP_GRADE = 3;

  /// Characters first, then equipment.
  void Set(std::vector<Ptr<ServerData_Actor>> vActors, std::vector<Ptr<ServerData_Item_Equip>> vEquips);
  void Set(std::vector<Ptr<ServerData_Actor>> vActors, std::nullopt_t noEquips);
  void SetPlayNext(bool isSkip);
  void Set(Ptr<ServerData_Actor> pActor, bool bShowFirstSeq);
  void Set(Ptr<ServerData_Item_Equip> pEquip, bool bShowFirstSeq);
  void SetActor(int rarity, int nGrade, bool bShowFirstSeq);
  void SetItem(int nGrade, bool bShowFirstSeq);
  void SetDoorImage(int nIndex);
  void SetActorTableData(const Ptr<ActorTableData_PC>& pTableDataPC);

  // Called by the clips.
  void OnAnimEvent_SceneToDoor();
  void OnAnimEvent_DoorToChar();
  void OnAnimEvent_SubwayCrashed();

  int CurrentGrade() const { return _currentGrade; }
  int LightLineIndex() const { return _lightLineIndex; }

  /// The back key skips, as the skip buttons do.
  void ClosePopupByHardwareButton() override { OnClickSkip(); }

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  void OnClose() override;

 private:
  struct Entry {
    Ptr<ServerData_Actor> actor;
    Ptr<ServerData_Item_Equip> equip;
  };

  void Begin(const std::vector<Ptr<ServerData_Actor>>& vActors,
             const std::optional<std::vector<Ptr<ServerData_Item_Equip>>>& vEquips);
  void SetLightLine(const std::vector<Ptr<ServerData_Actor>>& vActors,
                    const std::optional<std::vector<Ptr<ServerData_Item_Equip>>>& vEquips);
  void ShowLightLine(int index);
  void Show(const Entry& entry, bool bShowFirstSeq);
  /// Whether a skip stops here; equipment that the tables do not know never does.
  static bool IsRare(const Entry& entry);
  void SetGrade(int index, int nGrade, bool bShowFirstSeq);
  void OnClickSkip();
  void OnClickClose();
  void OnClickDoorOpen();
  Routine OpenDoorSoon();

  Ref<UIFeature_ActorInfo> _charInfo;
  Ref<Image> _ItemIllust, _expCharIllust, _propertyIcon;
  Ref<Text> _charName;
  std::vector<Ref<Image>> _stars;
  std::vector<Ref<SceneObject>> _gloryEffectByGrade;
  Ref<UIElement_CharacterRarity> m_rarityRoot;
  Ref<Image> m_lightLine;
  std::vector<Ptr<Sprite>> m_lightLineArray;
  Ref<Image> _doorR, _doorRBroken;
  std::vector<Ptr<Sprite>> _doorR_Sprite, _doorR_Broken1_Sprite, _doorR_Broken2_Sprite;
  Ref<Image> _doorL, _doorLBroken;
  std::vector<Ptr<Sprite>> _doorL_Sprite, _doorL_Broken1_Sprite, _doorL_Broken2_Sprite;
  Ref<Image> _doorFrame;
  std::vector<Ptr<Sprite>> _doorFrame_Sprite;
  Ref<Button> _skip_FirstSeq, _skip_SecondSeq, _close;
  Ref<SceneObject> _root_FirstSeq, _root_DoorSeq;
  Ref<Button> _doorOpen;
  Ref<Animator> _animator_DoorOpen;
  Ref<ClipPlayer> _animation_DoorOpen;
  Ref<UIFeature_SFX> _summonSfx, _crashedSfx;

  std::deque<Entry> _purchasedList;
  bool _isFirst = false;
  bool m_isFirstSeq = true;
  int _currentGrade = 0;
  int _lightLineIndex = 0;
  RoutineHandle _autoOpen;
};
