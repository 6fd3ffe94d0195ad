#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/lobby/badges/RedDotManager.h"

class UIFeature_ActorInfo;
class UIList_EntitySlot;
class UIList_Slot_Actor;

/// Shows its dot while the badge model says so. Each subclass asks another question; this one asks for mail, missions
/// and the field guide together.
class UIElement_RedDot : public Component {
  COMPONENT(UIElement_RedDot, Component)

  void Refresh();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual bool OnRefresh() { return Model().GetRedDot(); }
  /// What else makes it ask again, if anything. The event must live as long as the widget is enabled.
  virtual Event<>* ExtraEvent() const { return nullptr; }
  static RedDotManager& Model() { return *RedDotManager::Instance(); }

 private:
  /// The image of its own object, unless another is set.
  Ref<Image> _redDot;
};

/// The base of the dots that also follow mission progress.
class UIElement_RedDot_OnMissions : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_OnMissions, UIElement_RedDot)

 protected:
  Event<>* ExtraEvent() const override;
};

/// The dot of the character in a slot.
class UIElement_RedDot_Actor : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Actor, UIElement_RedDot)

  /// The slot's character over the panel's; `kNoID` while neither has one.
  int64_t GetUniqueID() const;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool OnRefresh() override { return Model().GetRedDotActor(GetUniqueID()); }

 private:
  Ref<UIFeature_ActorInfo> _referenceActorInfo;
  Ref<UIList_Slot_Actor> _referenceActorSlot;
};

/// One way for a character to grow. Like the two below, it answers for all characters while it has none.
class UIElement_RedDot_ActorBase : public UIElement_RedDot_Actor {
  COMPONENT(UIElement_RedDot_ActorBase, UIElement_RedDot_Actor)

  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override;

  RedDotActorInfo::checkType _checkType = RedDotActorInfo::checkType::dna;
  int _slotIndex = -1;
};

class UIElement_RedDot_ActorEquip : public UIElement_RedDot_Actor {
  COMPONENT(UIElement_RedDot_ActorEquip, UIElement_RedDot_Actor)

  void Set(eActorEquipSlot::e eSlot, int64_t nUniqueID);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override;
  Event<>* ExtraEvent() const override;

  eActorEquipSlot::e _equipSlot = eActorEquipSlot::Max;
  int64_t _affectUniqueID = kNoID;
};

class UIElement_RedDot_ActorRune : public UIElement_RedDot_Actor {
  COMPONENT(UIElement_RedDot_ActorRune, UIElement_RedDot_Actor)

  void Set(int nSlotIndex, int64_t nUniqueID);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override;

  int _runeSlotIndex = -1;
  int64_t _affectUniqueID = kNoID;
};

class UIElement_RedDot_Adventure : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Adventure, UIElement_RedDot)

  void Set(eDifficulty::e eDiff, int nMainStage);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override;

  eDifficulty::e _diff = eDifficulty::Max;
  int _mainStage = -1;
  Ref<SceneObject> m_sRankEffFX;
};

class UIElement_RedDot_Announce : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Announce, UIElement_RedDot)

 private:
  bool OnRefresh() override { return Model().GetRedDotAnnounce(); }
};

class UIElement_RedDot_Arena : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Arena, UIElement_RedDot)

  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override { return Model().GetRedDotArena(_checkType); }

  RedDotChallange::checkType _checkType = RedDotChallange::checkType::Max;
};

class UIElement_RedDot_BattlePass : public UIElement_RedDot_OnMissions {
  COMPONENT(UIElement_RedDot_BattlePass, UIElement_RedDot_OnMissions)

  const std::string& BattlePassId() const { return _battlePassId; }
  void SetBattlePassId(std::string id);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override { return Model().GetRedDotBattlePass(_checkType, _battlePassId); }

  RedDotBattlePass::checkType _checkType = RedDotBattlePass::checkType::Max;
  std::string _battlePassId;
};

class UIElement_RedDot_Challenge : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Challenge, UIElement_RedDot)

  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override { return Model().GetRedDotChallenge(_checkType); }

  RedDotChallange::checkType _checkType = RedDotChallange::checkType::Max;
};

class UIElement_RedDot_Characters : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Characters, UIElement_RedDot)

 private:
  bool OnRefresh() override { return Model().GetRedDotActor(); }
};

class UIElement_RedDot_ClanBattleReward : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_ClanBattleReward, UIElement_RedDot)

  void OnRefreshRedDot() { Refresh(); }

 private:
  bool OnRefresh() override { return Model().GetRedDotClanBattleReward(); }
};

class UIElement_RedDot_EventDungeon : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_EventDungeon, UIElement_RedDot)

  void Init(std::string eventListTid, std::string eventDataTid, bool allType);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override;

  std::string _eventListTid, _eventDataTid;
  bool _allType = false;
  Ref<SceneObject> _effect;
};

/// For the character in its slot, else for the one that it was told, else for any.
class UIElement_RedDot_FieldGuide : public UIElement_RedDot_OnMissions {
  COMPONENT(UIElement_RedDot_FieldGuide, UIElement_RedDot_OnMissions)

  void SetCharTid(std::string tid);
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool OnRefresh() override;
  bool HasReward() const;
  Routine RefreshLater(int enabling);

  static inline int enabledCount = 0;

  Ref<UIList_EntitySlot> charSlot;
  std::string charTid;
  std::vector<Ref<SceneObject>> additionalObjects;
};

class UIElement_RedDot_FriendRequest : public UIElement_RedDot_OnMissions {
  COMPONENT(UIElement_RedDot_FriendRequest, UIElement_RedDot_OnMissions)

 private:
  bool OnRefresh() override { return Model().GetRedDotFriendRequest(); }
};

class UIElement_RedDot_Mission : public UIElement_RedDot_OnMissions {
  COMPONENT(UIElement_RedDot_Mission, UIElement_RedDot_OnMissions)

  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override { return Model().GetRedDotMission(_checkType); }

  RedDotMission::checkType _checkType = RedDotMission::checkType::Max;
};

class UIElement_RedDot_Post : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Post, UIElement_RedDot)

 private:
  bool OnRefresh() override { return Model().GetRedDotPost(); }
  Event<>* ExtraEvent() const override;
};

class UIElement_RedDot_Quest : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Quest, UIElement_RedDot)

  void Set(int nGroupIndex);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override { return Model().GetRedDotQuest(_groupIndex); }

  int _groupIndex = -1;
};

class UIElement_RedDot_Store : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_Store, UIElement_RedDot)

  /// From now on only that menu counts.
  void Set(eStoreMenu::e eMenu);
  void Describe(Fields& f) override;

 private:
  bool OnRefresh() override { return Model().GetRedDotShop(_category, _menu); }

  eStoreMenu::e _menu = eStoreMenu::Max;
  eStoreCategory::e _category = eStoreCategory::Max;
};

class UIElement_RedDot_StoreItem : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_StoreItem, UIElement_RedDot)

  void Init(Ptr<StoreTableData_Product> product);
  void OnEnable() override;

 private:
  bool OnRefresh() override { return Model().GetRedDotStoreItem(_product); }
  Event<>* ExtraEvent() const override;

  Ptr<StoreTableData_Product> _product;
};

class UIElement_RedDot_TimeAttackReward : public UIElement_RedDot {
  COMPONENT(UIElement_RedDot_TimeAttackReward, UIElement_RedDot)

  void OnRefreshRedDot() { Refresh(); }

 private:
  bool OnRefresh() override { return Model().GetRedDotTimeAttackReward(); }
};
