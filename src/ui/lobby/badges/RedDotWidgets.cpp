#include "ui/lobby/badges/RedDotWidgets.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

DEFINE_COMPONENT(UIElement_RedDot)
DEFINE_COMPONENT(UIElement_RedDot_OnMissions)
DEFINE_COMPONENT(UIElement_RedDot_Actor)
DEFINE_COMPONENT(UIElement_RedDot_ActorBase)
DEFINE_COMPONENT(UIElement_RedDot_ActorEquip)
DEFINE_COMPONENT(UIElement_RedDot_ActorRune)
DEFINE_COMPONENT(UIElement_RedDot_Adventure)
DEFINE_COMPONENT(UIElement_RedDot_Announce)
DEFINE_COMPONENT(UIElement_RedDot_Arena)
DEFINE_COMPONENT(UIElement_RedDot_BattlePass)
DEFINE_COMPONENT(UIElement_RedDot_Challenge)
DEFINE_COMPONENT(UIElement_RedDot_Characters)
DEFINE_COMPONENT(UIElement_RedDot_ClanBattleReward)
DEFINE_COMPONENT(UIElement_RedDot_EventDungeon)
DEFINE_COMPONENT(UIElement_RedDot_FieldGuide)
DEFINE_COMPONENT(UIElement_RedDot_FriendRequest)
DEFINE_COMPONENT(UIElement_RedDot_Mission)
DEFINE_COMPONENT(UIElement_RedDot_Post)
DEFINE_COMPONENT(UIElement_RedDot_Quest)
DEFINE_COMPONENT(UIElement_RedDot_Store)
DEFINE_COMPONENT(UIElement_RedDot_StoreItem)
DEFINE_COMPONENT(UIElement_RedDot_TimeAttackReward)

using Qv::Utils::SafeActive;

void UIElement_RedDot::Describe(Fields& f) { OPTIONAL_FIELDS(f, _redDot); }

void UIElement_RedDot::Refresh() { Qv::Utils::SafeEnable(_redDot ? _redDot : GetComponent<Image>(), OnRefresh()); }

void UIElement_RedDot::OnEnable() {
  RedDotManager::onRedDotChanged.Add(this, &UIElement_RedDot::Refresh);
  if (ExtraEvent()) ExtraEvent()->Add(this, &UIElement_RedDot::Refresh);
  Refresh();
}

void UIElement_RedDot::OnDisable() {
  RedDotManager::onRedDotChanged.RemoveAll(this);
  if (ExtraEvent()) ExtraEvent()->RemoveAll(this);
}

Event<>* UIElement_RedDot_OnMissions::ExtraEvent() const { return &FullUserData::onMissionUpdated; }
Event<>* UIElement_RedDot_ActorEquip::ExtraEvent() const { return &FullUserData::onInvenStateUpdated; }
Event<>* UIElement_RedDot_Post::ExtraEvent() const { return &FullUserData::onPostUpdated; }
Event<>* UIElement_RedDot_StoreItem::ExtraEvent() const { return &FullUserData::onPurchanseUpdated; }

void UIElement_RedDot_Actor::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _referenceActorInfo, _referenceActorSlot);
}

void UIElement_RedDot_ActorBase::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _checkType, _slotIndex);
}

void UIElement_RedDot_ActorEquip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _equipSlot, _affectUniqueID);
}

void UIElement_RedDot_ActorRune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeSlotIndex, _affectUniqueID);
}

void UIElement_RedDot_Adventure::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _diff, _mainStage);
  OPTIONAL_FIELDS(f, m_sRankEffFX);
}

void UIElement_RedDot_Arena::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _checkType);
}

void UIElement_RedDot_BattlePass::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _checkType, _battlePassId);
}

void UIElement_RedDot_Challenge::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _checkType);
}

void UIElement_RedDot_EventDungeon::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _eventListTid, _eventDataTid, _allType);
  OPTIONAL_FIELDS(f, _effect);
}

void UIElement_RedDot_FieldGuide::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, charTid);
  OPTIONAL_FIELDS(f, charSlot, additionalObjects);
}

void UIElement_RedDot_Mission::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _checkType);
}

void UIElement_RedDot_Quest::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _groupIndex);
}

void UIElement_RedDot_Store::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _menu, _category);
}

int64_t UIElement_RedDot_Actor::GetUniqueID() const {
  int64_t id = kNoID;
  if (_referenceActorInfo && _referenceActorInfo->ActorData()) id = _referenceActorInfo->ActorData()->uniqueID;
  if (_referenceActorSlot && _referenceActorSlot->CurActor()) id = _referenceActorSlot->CurActor()->uniqueID;
  return id;
}

void UIElement_RedDot_Actor::OnEnable() {
  Base::OnEnable();
  if (_referenceActorInfo) _referenceActorInfo->onActorChanged.Add(this, &UIElement_RedDot::Refresh);
  if (_referenceActorSlot) _referenceActorSlot->onChanged.Add(this, &UIElement_RedDot::Refresh);
}

void UIElement_RedDot_Actor::OnDisable() {
  Base::OnDisable();
  if (_referenceActorInfo) _referenceActorInfo->onActorChanged.RemoveAll(this);
  if (_referenceActorSlot) _referenceActorSlot->onChanged.RemoveAll(this);
}

bool UIElement_RedDot_ActorBase::OnRefresh() {
  const int64_t id = GetUniqueID();
  return id == kNoID ? Model().GetRedDotActor() : Model().GetRedDotActor(id, _checkType, _slotIndex);
}

bool UIElement_RedDot_ActorEquip::OnRefresh() {
  const int64_t id = GetUniqueID();
  return id == kNoID ? Model().GetRedDotActor() : Model().GetRedDotActor(id, _equipSlot, _affectUniqueID);
}

void UIElement_RedDot_ActorEquip::Set(eActorEquipSlot::e eSlot, int64_t nUniqueID) {
  _equipSlot = eSlot;
  _affectUniqueID = nUniqueID;
  Refresh();
}

bool UIElement_RedDot_ActorRune::OnRefresh() {
  const int64_t id = GetUniqueID();
  return id == kNoID ? Model().GetRedDotActor() : Model().GetRedDotActor(id, _runeSlotIndex, _affectUniqueID);
}

void UIElement_RedDot_ActorRune::Set(int nSlotIndex, int64_t nUniqueID) {
  _runeSlotIndex = nSlotIndex;
  _affectUniqueID = nUniqueID;
  Refresh();
}

bool UIElement_RedDot_Adventure::OnRefresh() {
  const bool lit = Model().GetRedDotScenario(_mainStage, _diff);
  SafeActive(m_sRankEffFX, lit);
  return lit;
}

void UIElement_RedDot_Adventure::Set(eDifficulty::e eDiff, int nMainStage) {
  _diff = eDiff;
  _mainStage = nMainStage;
  Refresh();
}

void UIElement_RedDot_BattlePass::SetBattlePassId(std::string id) {
  _battlePassId = std::move(id);
  Refresh();
}

bool UIElement_RedDot_EventDungeon::OnRefresh() {
  const bool lit = Model().GetRedDotEvent(_eventListTid, _eventDataTid, _allType);
  SafeActive(_effect, lit);
  return lit;
}

void UIElement_RedDot_EventDungeon::Init(std::string eventListTid, std::string eventDataTid, bool allType) {
  _eventListTid = std::move(eventListTid);
  _eventDataTid = std::move(eventDataTid);
  _allType = allType;
  Refresh();
}

void UIElement_RedDot_FieldGuide::OnEnable() {
  Base::OnEnable();
  if (charSlot) charSlot->onRefresh = {this, &UIElement_RedDot::Refresh};
  StartRoutine(RefreshLater(++enabledCount));
}

void UIElement_RedDot_FieldGuide::OnDisable() {
  Base::OnDisable();
  if (charSlot) charSlot->onRefresh = nullptr;
}

Routine UIElement_RedDot_FieldGuide::RefreshLater(int enabling) {
  constexpr int kRepeats = 5;
  constexpr float kIntervalSeconds = 0.3f;
  for (int i = 0; i < kRepeats; ++i) {
    co_await Seconds(kIntervalSeconds);
    if (enabledCount == enabling && IsActiveAndEnabled()) Refresh();
  }
}

bool UIElement_RedDot_FieldGuide::HasReward() const {
  if (!charSlot) return charTid.empty() ? Model().GetRedDotFieldGuide() : Model().GetRedDotFieldGuideByCharTid(charTid);
  if (charSlot->SlotType() == UIList_EntitySlot::eSlotType::ActorData && charSlot->ActorTableData()) {
    return Model().GetRedDotFieldGuideByCharTid(charSlot->ActorTableData()->TId());
  }
  Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "Maybe you are using fieldGuid reddot on incorrect slot type.");
  return false;
}

bool UIElement_RedDot_FieldGuide::OnRefresh() {
  const bool lit = HasReward();
  SafeActive(additionalObjects, lit);
  return lit;
}

void UIElement_RedDot_FieldGuide::SetCharTid(std::string tid) {
  charTid = std::move(tid);
  Refresh();
}

void UIElement_RedDot_Quest::Set(int nGroupIndex) {
  _groupIndex = nGroupIndex;
  Refresh();
}

void UIElement_RedDot_Store::Set(eStoreMenu::e eMenu) {
  _menu = eMenu;
  _category = eStoreCategory::Max;
  Refresh();
}

void UIElement_RedDot_StoreItem::OnEnable() {
  Base::OnEnable();
  // The model knows a product only from its second look.
  Refresh();
}

void UIElement_RedDot_StoreItem::Init(Ptr<StoreTableData_Product> product) {
  _product = std::move(product);
  Refresh();
}
