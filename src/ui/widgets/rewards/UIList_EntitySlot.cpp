/*
 * Draws one slot that can show many kinds of thing, from currency and items to characters, skills
 * and reward boxes. Each SetData overload with arguments packs them into a Content and passes it
 * to Show, which releases the previous content, stores the new one with its type and refreshes.
 * Refresh always redraws from _slotType and _shown, so it can run again when the shown character
 * changes. The bound fields are optional, since different templates carry different parts of the
 * slot.
 */
#include "ui/widgets/rewards/UIList_EntitySlot.h"

#include "engine/animation/ClipPlayer.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/behaviours/UIHelper_ReduceImageSize.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/GradeLooks.h"
#include "ui/widgets/status/StarViews.h"

using namespace Drawing;

namespace {

// The drop ratio from which a reward counts as certain. At 1,000,000 or more an expected reward is
// labelled "100%"; at 999,999 the label stays empty.
constexpr int kCertainDrop = 1'000'000;

/// The key of a faction's name; its description's ends in "_Desc".
std::string FactionKey(eAffiliationType::e faction) {
  // The faction's value is the index, so the order of the keys must follow eAffiliationType, and a
  // new valid faction needs its own entry. A value that is not valid gives an empty key.
  static constexpr const char* kKeys[] = {"Character_Document_Team_Unknown", "Character_Document_Team_Fenrir",
                                          "Character_Document_Team_Cartel", "Character_Document_Team_Noblesse"};
  return eAffiliationType::IsValid(faction) ? kKeys[faction] : "";
}

/// The player is only lent to the frame for one showing.
Routine TakeAwayWhenPlayed(Ref<ClipPlayer> player) {
  // Waits for the clip's length from the moment the routine starts, so it has to be started
  // together with Play. Removing the player leaves the frame itself enabled.
  co_await Seconds(player->Length());
  player->DestroyComponent();
}

}  // namespace

DEFINE_COMPONENT(UIList_EntitySlot)

void UIList_EntitySlot::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _button, _nameDest, _descDest, _icon, _iconShade, _defaultIcon, _levelDestFrontTxt, _levelDest,
                  _focus_Root, _onFocus_Root, _countDest, _slider, m_probability, _star_Root, _reinforce);
  OPTIONAL_FIELDS(f, _starContentRoot, _starInstance, _runeContentRoot, _runeInstance, _elementIcon, _baseIcon,
                  _maskImg, _mask, _reduceSize, _rarityFrame, _faceScale, _levelTextAnchor, _forcePivot);
}

void UIList_EntitySlot::OnWake() { Qv::UIUtils::SafeAddClickEvent(_button, {this, &UIList_EntitySlot::OnClickButton}); }

void UIList_EntitySlot::Show(eSlotType type, Content content) {
  // Release has to run while _shown still holds the old content, or the slot would stay subscribed
  // to the previous character. It also means that showing the same character twice leaves one
  // subscription, not two.
  Release();
  _slotType = type;
  _shown = std::move(content);
  // This covers every content that carries an actorState, so DNA and skill slots also follow their
  // character's experience.
  if (_shown.actorState) _shown.actorState->onChangeExp.Add(this, &UIList_EntitySlot::RefreshByActorChanged);
  Refresh();
}

void UIList_EntitySlot::Release() {
  if (_shown.actorState) _shown.actorState->onChangeExp.RemoveAll(this);
  _shown = {};
  _slotType = eSlotType::Max;
  SetFocus(false);
  SetOnFocus(false);
  SetCountText({});
  SetRuneSlotCount(0);
  ShowText(m_probability, {}, false);
  // A saved colour means the level text was recoloured for the old content. The exchange restores
  // it and empties _levelColor in one step, so a second Release does not set it again.
  if (_levelColor) SafeSetColor(_levelDest, *std::exchange(_levelColor, std::nullopt));
}

void UIList_EntitySlot::Refresh() {
  Erase();
  // A box slot with no current box stays erased, and onRefresh is not called for it.
  if (_slotType == eSlotType::RandomBox && !CurrentBox()) return;
  Draw();
  // The override is applied after Draw so that it replaces the description drawn there. Release
  // does not clear it, so it also holds for the next content.
  if (_descOverride) SetDesc(*_descOverride, true);
  SetSlider();
  if (_reduceSize) _reduceSize->Init();
  onRefresh();
}

// Leaves the slot blank. It does not go through Refresh, so onRefresh does not run.
void UIList_EntitySlot::SetData() {
  Release();
  Erase();
}

void UIList_EntitySlot::SetData(eMoneyType::e eMoney, int64_t nValue) {
  Show(eSlotType::MoneyState, {.moneyType = eMoney, .moneyValue = nValue});
}

void UIList_EntitySlot::SetData(eCashType::e eType, int64_t nValue) {
  Show(eSlotType::CashState, {.cashType = eType, .moneyValue = nValue});
}

void UIList_EntitySlot::SetDataFood(int64_t nValue) { Show(eSlotType::FoodState, {.moneyValue = nValue}); }

void UIList_EntitySlot::SetDataSweep(int64_t nValue) { Show(eSlotType::Sweep, {.moneyValue = nValue}); }

void UIList_EntitySlot::SetData(Ptr<ServerData_EventGoodsData> pGoods) {
  Show(eSlotType::Ticket, {.eventGoodsData = pGoods});
}

void UIList_EntitySlot::SetData(Ptr<IEventListData> pEventData, int64_t nTicketCount) {
  Show(eSlotType::EventTicket, {.eventListData = pEventData, .itemCount = nTicketCount});
}

void UIList_EntitySlot::SetData(const std::string& szIconTid, int64_t nCount) {
  Show(eSlotType::Icon, {.iconTid = szIconTid, .itemCount = nCount});
}

void UIList_EntitySlot::SetData(Ptr<ServerData_Actor_Client> pActorState) {
  Show(eSlotType::Actor, {.actorState = pActorState});
}

void UIList_EntitySlot::SetData(Ptr<::ActorTableData> pActorData) {
  Show(eSlotType::ActorData, {.actorTableData = pActorData});
}

void UIList_EntitySlot::SetData(Ptr<DropActorInfo> pActorInfo) {
  Show(eSlotType::ActorDrop, {.dropActor = pActorInfo});
}

void UIList_EntitySlot::SetData(Ptr<ServerData_Actor_Client> pActorState, Ptr<ServerData_DNA> pDna) {
  Show(eSlotType::DNA, {.actorState = pActorState, .dnaData = pDna});
}

void UIList_EntitySlot::SetData(Ptr<ServerData_Actor_Client> pActorState, Ptr<SkillTableData> pSkill) {
  Show(eSlotType::Skill, {.actorState = pActorState, .curSkill = pSkill});
}

void UIList_EntitySlot::SetData(Ptr<TranscedenceSkillData> pTransSkill) {
  Show(eSlotType::SkillTrans, {.transSkill = pTransSkill});
}

void UIList_EntitySlot::SetData(Ptr<LeaderSkillData> pLeaderSkill) {
  Show(eSlotType::SkillLeader, {.leaderSkill = pLeaderSkill});
}

void UIList_EntitySlot::SetData(Ptr<ChainSkillTableData> pChainSkillData) {
  Show(eSlotType::SkillChain, {.chainSkill = pChainSkillData});
}

void UIList_EntitySlot::SetData(Ptr<AffiliationData> pAffiliationData, eAffiliationType::e pAffiliationType) {
  if (pAffiliationData) {
    const std::string key = FactionKey(pAffiliationType);
    // The texts and icon are written into the caller's own AffiliationData, so everyone who shares
    // it sees the change. The names are in the language current at this call. The check on the key
    // keeps a bare "_Desc" from being looked up for a faction that is not valid.
    pAffiliationData->nameLocale = Localised(key);
    pAffiliationData->descLocale = key.empty() ? key : Localised(key + "_Desc");
    pAffiliationData->iconSprite = GameDefine::GetAffiliationSprite(pAffiliationType);
  }
  Show(eSlotType::Affiliation, {.affiliation = pAffiliationData});
}

void UIList_EntitySlot::SetData(Ptr<GameItemData> pItemData, int64_t nItemCount, Ptr<::RandomBoxTableData> boxData) {
  Show(eSlotType::Item, {.itemData = pItemData, .itemCount = nItemCount, .boxData = boxData});
}

void UIList_EntitySlot::SetData(Ptr<GameItemData> pItemData, int64_t nItemCount, int64_t nItemRequire) {
  Show(eSlotType::Item, {.itemData = pItemData, .itemCount = nItemCount, .itemRequire = nItemRequire});
}

void UIList_EntitySlot::SetData(Ptr<GameItemData_Material> pItemData, int64_t nItemCount) {
  Show(eSlotType::Item_Mat, {.itemData = pItemData, .itemCount = nItemCount});
}

void UIList_EntitySlot::SetData(Ptr<ServerData_Item> pItemState) {
  Show(eSlotType::Item_State, {.itemState = pItemState});
}

void UIList_EntitySlot::SetData(Ptr<ServerData_Item_Equip> pEquipment) {
  Show(eSlotType::Equip_State, {.equipState = pEquipment});
}

void UIList_EntitySlot::SetData(Ptr<ServerData_Item_Rune> pRune) { Show(eSlotType::Item_Rune, {.runeState = pRune}); }

void UIList_EntitySlot::SetData(Ptr<::RandomBoxTableData> pRandomBoxData, int randomBoxCount,
                                bool doNotShowCountForRandomBox, int dropRatio, eSlotDetailType detailType) {
  Show(eSlotType::RandomBox, {.randomBoxTableData = pRandomBoxData,
                              .randomBoxCount = randomBoxCount,
                              .hidesCount = doNotShowCountForRandomBox});
  // This has to follow Show, whose Release empties the probability label; set earlier, the text
  // would be lost.
  if (detailType == eSlotDetailType::EXPECTED_REWARD && dropRatio >= kCertainDrop) ShowText(m_probability, "100%");
}

void UIList_EntitySlot::SetData(Ptr<::EventStoreListData> eventstoreListData,
                                Ptr<::RandomBoxTableData> pRandomBoxData) {
  // Stored before Show because Show draws at once. Release leaves this field alone, so it is still
  // there when the drawing runs.
  _eventStoreListData = std::move(eventstoreListData);
  Show(eSlotType::RandomBox, {.randomBoxTableData = pRandomBoxData});
}

void UIList_EntitySlot::SetFocus(bool bFocus) { SafeEnable(_focus_Root, bFocus); }

void UIList_EntitySlot::SetOnFocus(bool bOn) { SafeEnable(_onFocus_Root, bOn); }

void UIList_EntitySlot::SetActivateOnFocus(bool bActive) { SafeActive(_onFocus_Root, bActive); }

// A slot whose template has no focus frame always answers false, even after SetFocus(true).
bool UIList_EntitySlot::IsFocused() const { return _focus_Root && _focus_Root->IsEnabled(); }

bool UIList_EntitySlot::IsOnFocused() const { return _onFocus_Root && _onFocus_Root->IsEnabled(); }

void UIList_EntitySlot::SetFocusWithAnimation(const std::string& szAnimationName) {
  if (!_focus_Root) return;
  SetFocus(true);
  const Ref<ClipPlayer> player = _focus_Root->Object()->GetOrAddComponent<ClipPlayer>();
  player->Stop();
  player->playAutomatically = false;
  // A newly added player has no clip, and one still on the frame may hold another; the clip is
  // loaded only in these cases.
  if (!player->clip || player->clip->name != szAnimationName) {
    player->clip = AnimationClip::Load("Prefabs/Animations/" + szAnimationName);
  }
  player->Play();
  // The routine runs on the frame and later destroys the player, so a later call adds a new one
  // through GetOrAddComponent.
  _focus_Root->StartRoutine(TakeAwayWhenPlayed(player));
}
