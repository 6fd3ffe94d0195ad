/*
 * Paints a slot from the record in `_shown`. `Draw` picks one painter by `_slotType`; the painter
 * reads its own members of `_shown` and works through shared strokes such as `SetIcon`, `SetName`
 * and `SetLevel`. Painters leave alone whatever they do not draw, so `Erase` has to come before
 * them or parts of the former content stay visible. Order matters inside a painter too: `SetIcon`
 * resets the icon's scale and the piece look, so whatever changes those must follow it. A box may
 * paint several rewards in turn, and the last one stays.
 */
#include "battle/actors/ActorData.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/PieceLook.h"
#include "ui/widgets/status/GradeLooks.h"
#include "ui/widgets/status/StarViews.h"

using namespace Drawing;

namespace {

constexpr Color kShortOfRequirement{1, 0.92156863f, 0.015686275f};

// Indexed by `eMoneyType`, so the order must follow that enum. A value added to the enum without a
// text here gets an empty view, and `DrawAmount` then leaves out both name and description.
constexpr std::string_view kMoneyDescriptions[eMoneyType::Max] = {
    "Item_Token_Silver_Info",   "Item_Money_Cash_Info",     "Item_Token_PVPPoint_Info",
    "Item_Token_RuneDust_Info", "Item_Token_GoldDust_Info", "Item_Token_RaidPoint_Info"};

// Null for an id that is not available, without asking the table. `ShowItemIcon` and
// `ShowDefinition` accept that null.
Ptr<GameItemData> FindItem(const std::string& tid) {
  return GameTableData::IsAvailableID(tid) ? GameTable_Item::Instance()->FindItemData(tid) : nullptr;
}

}  // namespace

// Brings back the bare template look, with `_defaultIcon` lit. It touches only the widgets and not
// `_shown`, which is why `DrawHoldingsOfBox` can call it in the middle of a drawing.
void UIList_EntitySlot::Erase() {
  SafeActive(std::array{_icon, _iconShade, _focus_Root, _onFocus_Root, _elementIcon, _slider}, false);
  SafeActive(std::array{_nameDest, _descDest, _levelDest, _reinforce}, false);
  SafeActive(_defaultIcon, true);
  SafeActive(_star_Root, false);
  ShowPieceLook(nullptr, _baseIcon, _maskImg, _mask);
  SetStarCount(0);
  ShowRarity(-1);
}

// Every slot type has its own case and there is no default, so a compiler that checks enum
// switches can point out a type added later.
void UIList_EntitySlot::Draw() {
  switch (_slotType) {
    case eSlotType::MoneyState:
      // The check keeps `Max` from indexing past the end of the table; the empty key makes
      // `DrawAmount` stop after picture and amount.
      return DrawAmount(eCostType::ToCostType(_shown.moneyType),
                        eMoneyType::IsValid(_shown.moneyType) ? kMoneyDescriptions[_shown.moneyType] : "");
    case eSlotType::CashState: return DrawAmount(eCostType::CASH, "Item_Money_Cash_Info");
    case eSlotType::FoodState: return DrawAmount(eCostType::FOOD, "Item_Token_Food_Info");
    case eSlotType::Sweep: return DrawAmount(eCostType::SWEEP, "Item_Token_Sweep_Info");
    case eSlotType::Actor: return DrawActor();
    case eSlotType::ActorData: return DrawActorData();
    case eSlotType::ActorDrop: return DrawDropActor();
    case eSlotType::DNA: return DrawGene();
    case eSlotType::Skill: return DrawSkill();
    case eSlotType::SkillLeader: return DrawRawSkill(_shown.leaderSkill.Get());
    case eSlotType::SkillTrans: return DrawRawSkill(_shown.transSkill.Get());
    case eSlotType::Affiliation: return DrawFaction();
    case eSlotType::Equip_State: return DrawEquipment();
    case eSlotType::Item_Rune: return DrawRune();
    case eSlotType::Item_State: return DrawStack();
    case eSlotType::Item:
    case eSlotType::Item_Mat: return DrawItem();
    case eSlotType::RandomBox: return DrawBox();
    case eSlotType::Ticket: return DrawEventGoods();
    // Event tickets and plain icons share the item counters, so a count of 0 shows no number here
    // either.
    case eSlotType::EventTicket: ShowToken(_shown.eventListData); return DrawItemCount();
    case eSlotType::Icon:
      SetIcon(SpriteOf(GameTable_Icon::Instance()->FindIconData(_shown.iconTid)));
      return DrawItemCount();
    case eSlotType::SkillChain:
    case eSlotType::Max: return;
  }
}

void UIList_EntitySlot::DrawAmount(eCostType::e currency, std::string_view descKey) {
  SetIcon(GameDefine::GetMoneyIcon(currency));
  ShowCount(_shown.moneyValue);
  // A currency that the slot does not know by name is shown by its picture and amount alone.
  if (descKey.empty()) return;
  SetName(eCostType::GetLocalName(currency));
  SetDesc(descKey, true);
}

// `ShowToken` does nothing for an unknown event, yet the amount is still written.
void UIList_EntitySlot::DrawEventGoods() {
  if (!_shown.eventGoodsData) return;
  ShowToken(GameTable_Event::Instance()->GetTicketListData(_shown.eventGoodsData->key));
  ShowCount(_shown.eventGoodsData->value);
}

// An empty place is still drawn: the focus frame is lit before the check, and the early return
// writes a blank sprite, an empty level and no stars.
void UIList_EntitySlot::DrawActor() {
  SafeActive(_focus_Root, true);
  const Ptr<ServerData_Actor_Client>& actor = _shown.actorState;
  if (!actor || !actor->pcActorData) {
    SetIcon(GameDefine::GetBlankSprite());
    SetLevel("", Alignment::Center());
    return ShowStars(0);
  }
  ShowGrowth(*actor);
  SetName(actor->pcActorData->TableData()->nameLocale);
  SetLevel(actor->GetCurLevel(), "Cmn_Char_Stat_Lv", _levelTextAnchor ? Alignment::Right() : Alignment::Center());
}

void UIList_EntitySlot::DrawActorData() {
  if (!_shown.actorTableData) return;
  ShowFace(*_shown.actorTableData);
  SetName(_shown.actorTableData->nameLocale);
  ShowSprite(_elementIcon, GameDefine::GetActorElementIcon(_shown.actorTableData->GetActorElement()));
}

void UIList_EntitySlot::DrawDropActor() {
  if (!_shown.dropActor || !_shown.dropActor->actor) return;
  ShowFace(*_shown.dropActor->actor);
  SetName(_shown.dropActor->actor->nameLocale);
  SetLevel(1, "Cmn_Char_Stat_Lv", Alignment::Center());
  ShowStars(_shown.dropActor->grade);
}

// The owner must be set although only the gene is drawn. The description depends on the gene's
// level and arrives already localised, hence the false passed to `SetDesc`.
void UIList_EntitySlot::DrawGene() {
  if (!_shown.actorState || !_shown.dnaData) return;
  SafeActive(_focus_Root, true);
  const Ptr<DNATableData> gene = GameTable_DNA::Instance()->GetDNA(_shown.dnaData->tId);
  if (!gene) return;
  SetIcon(SpriteOf(gene->icon));
  SetName({});
  SetDesc(gene->GetDescLocalstring(_shown.dnaData->level), false);
  SetLevel(_shown.dnaData->level, "Cmn_Char_Equip_Lv", Alignment::Center());
}

void UIList_EntitySlot::DrawSkill() {
  const Ptr<SkillTableData>& skill = _shown.curSkill;
  if (!_shown.actorState || !skill) return;
  // The level belongs to the owner and not to the skill's table row, so the same skill can show
  // different numbers and descriptions for two characters.
  const int level = _shown.actorState->pcActorData->GetSkillLevel(skill);
  SetIcon(SpriteOf(skill->iconData));
  SetName(skill->nameTid);
  // `SetDesc` checks the text field itself, but its argument would be built first; this check
  // spares the parsing when the template has no description.
  if (_descDest) SetDesc(skill->ParseDescriptionLocalstring(level, false), false);
  SetLevel(level, "Cmn_Char_Stat_Lv", Alignment::Center());
}

void UIList_EntitySlot::DrawRawSkill(const SkillRawData* skill) {
  if (!skill) return;
  SetIcon(SpriteOf(skill->iconData));
  SetName(skill->nameLocale);
  SetDesc(skill->descLocale, true);
}

void UIList_EntitySlot::DrawFaction() {
  if (!_shown.affiliation) return;
  // Gives name and description, and also an icon that the next line replaces with the faction's
  // own sprite. Swapping the two would leave the wrong picture.
  DrawRawSkill(_shown.affiliation.Get());
  SetIcon(_shown.affiliation->iconSprite);
}

void UIList_EntitySlot::DrawItem() {
  if (!ShowDefinition(_shown.itemData)) return;
  // Has to follow `ShowDefinition`, which sets the item's own icon. `SetIcon` also removes the
  // piece look that a character piece would have brought; name and description remain the item's.
  if (_shown.boxData) SetIcon(SpriteOf(_shown.boxData->iconData));
  DrawItemCount();
  SafeActive(_focus_Root, true);
}

// A requirement below 1 means there is none: the bare count goes to the right, and 0 or less
// writes nothing. Otherwise a count of 3 against 5 gives "3 / 5" in amber, and 5 against 5 gives
// "5 / 5" in white.
void UIList_EntitySlot::DrawItemCount() {
  if (_shown.itemRequire < 1) {
    if (_shown.itemCount > 0) ShowCount(_shown.itemCount);
    return;
  }
  SetLevel(Format("{0} / {1}", _shown.itemCount, _shown.itemRequire), Alignment::Center());
  // Saved only while nothing is saved yet. Without that check a second drawing would store the
  // amber or white set below as the text's own colour.
  if (_levelDest && !_levelColor) _levelColor = _levelDest->GetColor();
  SafeSetColor(_levelDest, _shown.itemCount < _shown.itemRequire ? kShortOfRequirement : Color::White());
}

// The stack count is written even when the item has no definition, unlike equipment and runes,
// which stop there.
void UIList_EntitySlot::DrawStack() {
  if (!_shown.itemState) return;
  ShowDefinition(FindItem(_shown.itemState->itemTid));
  ShowCount(_shown.itemState->stackCount);
}

void UIList_EntitySlot::DrawEquipment() {
  const Ptr<ServerData_Item_Equip>& equipment = _shown.equipState;
  // The cast gives null when the id belongs to another kind of item, so `ShowDefinition` returns
  // false and nothing is drawn.
  if (!equipment || !ShowDefinition(FindItem(equipment->tId).As<GameItemData_Equipment>())) return;
  SetLevel(equipment->GetCurLevel(), "Cmn_Char_Equip_Lv", Alignment::Center());
  SetRuneSlotCount(equipment->GetRuneSlotCount());
  SafeActive(_focus_Root, true);
}

void UIList_EntitySlot::DrawRune() {
  if (!_shown.runeState || !ShowDefinition(FindItem(_shown.runeState->tId).As<GameItemData_Rune>())) return;
  SafeActive(_focus_Root, true);
}

// The kept pointer supplies only the id; what gets drawn is the row that the table holds under
// that id at the time of the call.
Ptr<::RandomBoxTableData> UIList_EntitySlot::CurrentBox() const {
  const Ptr<::RandomBoxTableData>& box = _shown.randomBoxTableData;
  return box ? GameTable_RandomBox::Instance()->FindRandomBoxData(box->TId()) : nullptr;
}

void UIList_EntitySlot::DrawBox() {
  const ::RandomBoxTableData& box = *CurrentBox();
  if (box.showIconInnerBox) {
    ServerData_CoreData inside;
    if (const auto roll = GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(box.TId())) {
      roll->ToInsertData(inside);
    }
    // Each kind paints over the one before, so the last that the box holds is what stays.
    DrawMoneyOfBox(inside);
    DrawHoldingsOfBox(inside);
  } else {
    SetIcon(SpriteOf(box.iconData));
    // A number appears only when the yield is certain. With a minimum and maximum of 3 and two
    // boxes it is 6; a range of 1 to 3 shows none. The widening comes before the multiplication,
    // so the product cannot overflow an int.
    if (box.dropCountMin == box.dropCountMax && _shown.randomBoxCount > 0) {
      SafeActive(_countDest, true);
      ShowCount(int64_t{box.dropCountMin} * _shown.randomBoxCount);
    }
  }
  // Name, description and focus frame come after the contents, because each holding calls `Erase`,
  // which hides all three.
  SetName(box.nameLocale);
  SetDesc(box.descLocale, true);
  SafeActive(_focus_Root, true);
}

// Goes through cash, money and food in that order, and each positive amount replaces icon and
// count. With 50 cash and 10 food inside, the slot ends up showing food and 10.
void UIList_EntitySlot::DrawMoneyOfBox(const ServerData_CoreData& inside) {
  const auto show = [this](auto currency, int64_t amount) {
    if (amount <= 0) return;
    SetIcon(GameDefine::GetMoneyIcon(currency));
    ShowCount(amount);
  };
  for (int kind = 0; kind < eCashType::Max; ++kind) {
    show(eCashType::e(kind), inside.moneyData->GetCashState(eCashType::e(kind)));
  }
  for (int kind = 0; kind < eMoneyType::Max; ++kind) {
    show(eMoneyType::e(kind), inside.moneyData->GetState(eMoneyType::e(kind)));
  }
  show(eCostType::FOOD, inside.foodData->stack);
  // Tickets stand in only where the slot would otherwise be blank.
  if (inside.skipStagePlayCount && _defaultIcon && _defaultIcon->Object()->IsActiveSelf()) {
    show(eCostType::SWEEP, inside.skipStagePlayCount->addCount);
  }
}

// Every record starts with `Erase`, so that stars, rarity or a count from the one before, or from
// the money, do not mix with it. Characters come first and event goods last, which makes event
// goods win over all other kinds.
void UIList_EntitySlot::DrawHoldingsOfBox(const ServerData_CoreData& inside) {
  for (const Ptr<ServerData_Actor>& record : inside.charData) {
    Erase();
    // The client record is temporary and lives until this statement ends, so `ShowGrowth` must not
    // keep a reference to it.
    ShowGrowth(*record->CreateClientData(UserDataManager::MyUserData().Get()));
  }
  for (const Ptr<ServerData_Item>& stack : inside.itemData) {
    Erase();
    ShowItemIcon(FindItem(stack->itemTid));
    ShowCount(stack->stackCount);
  }
  for (const Ptr<ServerData_Item_Equip>& equipment : inside.itemDataEquip) {
    const Ptr<GameItemData> definition = FindItem(equipment->tId);
    Erase();
    ShowItemIcon(definition);
    SetLevel("1", Alignment::Center());
    SetRuneSlotCount(equipment->GetRuneSlotCount());
    // So that a tap tells about the piece instead of the box.
    if (inside.itemDataEquip.size() == 1) _shown.itemData = definition;
  }
  for (const Ptr<ServerData_Item_Rune>& rune : inside.itemDataRune) {
    Erase();
    ShowItemIcon(FindItem(rune->tId));
  }
  if (!inside.eventGoods) return;
  for (const Ptr<ServerData_EventGoodsData>& goods : inside.eventGoods->goods) {
    Erase();
    SetIcon(SpriteOf(GameTable_Event::Instance()->GetTicketIconData(goods->key)));
    ShowCount(goods->value);
  }
}

bool UIList_EntitySlot::ShowDefinition(const Ptr<GameItemData>& item) {
  if (!item) return false;
  ShowItemIcon(item);
  SetName(item->nameLocale);
  SetDesc(item->descLocale, true);
  return true;
}

void UIList_EntitySlot::ShowItemIcon(const Ptr<GameItemData>& item) {
  if (!item) return;
  if (item->GetItemType() == eItemType::CHARACTERPIECE) return SetIconCharPiece(item);
  SetIcon(SpriteOf(item->iconData));
  // Equipment grades are passed on one lower, so grade 1 becomes rarity 0. The value -1 is what
  // `Erase` passes for no rarity.
  if (const auto equipment = item.As<GameItemData_Equipment>()) ShowRarity(equipment->grade - 1);
}

void UIList_EntitySlot::ShowToken(const Ptr<IEventListData>& event) {
  if (!event) return;
  SetIcon(SpriteOf(event->GetTokenIcon()));
  SetName(event->GetTokenName());
  SetDesc(event->GetTokenDesc(), true);
}

void UIList_EntitySlot::ShowFace(const ::ActorTableData& actor) {
  SetIcon(SpriteOf(actor.iconData));
  // Must follow `SetIcon`, which puts the scale back to one.
  if (_icon) _icon->Object()->SetLocalScale(Vector3::One() * _faceScale);
  // Only player characters have a rarity; for other actors the frame keeps its state.
  if (const auto* character = dynamic_cast<const ActorTableData_PC*>(&actor)) ShowRarity(character->GetRarity());
}

void UIList_EntitySlot::ShowGrowth(const ServerData_Actor_Client& actor) {
  ShowFace(*actor.pcActorData->TableData());
  ShowStars(actor.grade);
  ShowText(_reinforce, Format("+{0}", int{actor.reinforce}), actor.reinforce != 0);
  ShowSprite(_elementIcon, GameDefine::GetActorElementIcon(actor.pcActorData->ElementType()));
}

void UIList_EntitySlot::ShowStars(uint8_t grade) {
  SafeActive(_star_Root, grade > 0);
  SetStarCount(grade);
}

void UIList_EntitySlot::ShowRarity(int rarity) {
  if (_rarityFrame) _rarityFrame->SetEquipFrame(rarity);
}

// Also undoes what an earlier picture may have left: the piece look and the enlarged scale of a
// face. A null sprite brings `_defaultIcon` back.
void UIList_EntitySlot::SetIcon(const Ptr<Sprite>& pSprite) {
  ShowSprite(_icon, pSprite);
  ShowSprite(_iconShade, pSprite);
  SafeActive(_defaultIcon, !pSprite);
  ShowPieceLook(nullptr, _baseIcon, _maskImg, _mask);
  if (_icon) _icon->Object()->SetLocalScale(Vector3::One());
}

void UIList_EntitySlot::SetIconCharPiece(const Ptr<GameItemData>& pItem) {
  SetIcon(SpriteOf(pItem->iconData));
  ShowPieceLook(pItem, _baseIcon, _maskImg, _mask);
}

void UIList_EntitySlot::SetName(std::string_view szKey) {
  if (_nameDest) ShowText(_nameDest, Localised(szKey));
}

void UIList_EntitySlot::SetDesc(std::string_view szText, bool bIsLocalstring) {
  if (_descDest) ShowText(_descDest, bIsLocalstring ? Localised(szText) : std::string(szText));
}

// An empty format key gives a plain amount; otherwise the number is filled into the localised
// text.
void UIList_EntitySlot::SetLevel(int64_t nLevel, std::string_view szFormatLocale, Alignment alignment) {
  SetLevel(szFormatLocale.empty() ? Amount(nLevel) : Localised(szFormatLocale, nLevel), alignment);
}

// `hidesCount` hides everything written through here, levels as well as counts.
void UIList_EntitySlot::SetLevel(std::string_view szString, Alignment alignment) {
  ShowText(_levelDest, _levelDestFrontTxt + std::string(szString), !_shown.hidesCount);
  if (_levelDest && _forcePivot) _levelDest->SetAlignment(alignment);
}

void UIList_EntitySlot::SetCountText(std::string_view szText) { SafeSetText(_countDest, szText); }

// Serves two kinds of template: one with a star element that takes the number, and one where the
// pool copies a star image n times.
void UIList_EntitySlot::SetStarCount(uint8_t n) {
  if (_star_Root) _star_Root->SetStarCount(n);
  if (!_starContentRoot || !_starInstance) return;
  _starObjectPool.Init(_starInstance, _starContentRoot);
  _starObjectPool.ChangeObjectCount(n);
}

void UIList_EntitySlot::SetRuneSlotCount(int n) {
  SafeActive(_runeContentRoot, n > 0);
  // At zero the pool is left as it is, since hiding its root already conceals the copies.
  if (n <= 0 || !_runeContentRoot || !_runeInstance) return;
  _runeObjectPool.Init(_runeInstance, _runeContentRoot);
  _runeObjectPool.ChangeObjectCount(n);
}

// Health goes before equipment, and a missing hunt record counts as full health. It has to run
// after `Erase`, which turns the slider off.
void UIList_EntitySlot::SetSlider() {
  if (!_slider) return;
  const bool showsHealth = _slotType == eSlotType::Actor && _shown.actorState;
  SafeActive(_slider, showsHealth || _shown.equipState);
  if (showsHealth) {
    const Ptr<ServerData_ContentHunt>& hunt = UserDataManager::MyUserData()->Challange_HuntMode();
    _slider->SetFillAmount(hunt ? hunt->GetActorHPRatio(_shown.actorState->uniqueID) : 1);
  } else if (const Ptr<ServerData_Item_Equip>& equipment = _shown.equipState) {
    // The ratio of equipment includes its whole levels.
    const int level = equipment->GetCurLevel();
    // At level 3 a ratio of 3.25 fills a quarter of the bar. At the highest level the bar is
    // simply full.
    _slider->SetFillAmount(level >= equipment->GetMaxLevel() ? 1 : equipment->GetExpRatio() - level);
  }
}
