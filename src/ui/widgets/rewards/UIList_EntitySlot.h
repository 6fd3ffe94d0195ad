#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "engine/ui/Forward.h"
#include "engine/ui/layout/Placement.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"

class ActorTableData;
class ChainSkillTableData;
class EventStoreListData;
class GameItemData;
class GameItemData_Material;
class IEventListData;
class Mask;
class RandomBoxTableData;
class SkillTableData;
class UIElement_Frame;
class UIElement_Star;
class UIHelper_ReduceImageSize;
class UIList_PostboxSlot;
struct AffiliationData;
struct DropActorInfo;
struct LeaderSkillData;
struct ServerData_Actor_Client;
struct ServerData_CoreData;
struct ServerData_DNA;
struct ServerData_EventGoodsData;
struct ServerData_Item;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;
struct SkillRawData;
struct TranscedenceSkillData;

/// The list in which a box is shown.
ENUM(eSlotDetailType, NONE, MISSION, DAILY, WEEKLY, EXPECTED_REWARD, CLEAR_REWARD);

/// Draws any one thing that the player can own, receive, pay or look at. Each `SetData` replaces what it showed before.
/// A template may leave out any part.
class UIList_EntitySlot : public Component {
  COMPONENT(UIList_EntitySlot, Component)

  ENUM(eSlotType, MoneyState, CashState, FoodState, Actor, ActorData, ActorDrop, DNA, Skill, SkillLeader, SkillChain,
       SkillTrans, Equip_State, Affiliation, RandomBox, Ticket, EventTicket, Icon, Item, Item_Mat, Item_Rune,
       Item_State, Sweep, Max);

  Callback<Ref<UIList_EntitySlot>> onClicked;
  /// At the end of every `Refresh`.
  Callback<> onRefresh;

  /// The empty look.
  void SetData();

  // Amounts
  void SetData(eMoneyType::e eMoney, int64_t nValue);
  void SetData(eCashType::e eType, int64_t nValue);
  void SetDataFood(int64_t nValue);
  void SetDataSweep(int64_t nValue);
  void SetData(Ptr<ServerData_EventGoodsData> pGoods);
  void SetData(Ptr<IEventListData> pEventData, int64_t nTicketCount);
  void SetData(const std::string& szIconTid, int64_t nCount);

  // Characters and what they have. An owned character is redrawn whenever its experience changes.
  void SetData(Ptr<ServerData_Actor_Client> pActorState);
  void SetData(Ptr<::ActorTableData> pActorData);
  void SetData(Ptr<DropActorInfo> pActorInfo);
  void SetData(Ptr<ServerData_Actor_Client> pActorState, Ptr<ServerData_DNA> pDna);
  void SetData(Ptr<ServerData_Actor_Client> pActorState, Ptr<SkillTableData> pSkill);
  void SetData(Ptr<TranscedenceSkillData> pTransSkill);
  void SetData(Ptr<LeaderSkillData> pLeaderSkill);
  /// Only kept for the host; the slot stays empty.
  void SetData(Ptr<ChainSkillTableData> pChainSkillData);
  /// Also gives the record its faction's name, description and picture.
  void SetData(Ptr<AffiliationData> pAffiliationData, eAffiliationType::e pAffiliationType);

  // Items
  /// The icon of `boxData` replaces the item's.
  void SetData(Ptr<GameItemData> pItemData, int64_t nItemCount, Ptr<::RandomBoxTableData> boxData = nullptr);
  /// The count against the required one, in amber while it falls short.
  void SetData(Ptr<GameItemData> pItemData, int64_t nItemCount, int64_t nItemRequire);
  void SetData(Ptr<GameItemData_Material> pItemData, int64_t nItemCount = 0);
  void SetData(Ptr<ServerData_Item> pItemState);
  void SetData(Ptr<ServerData_Item_Equip> pEquipment);
  void SetData(Ptr<ServerData_Item_Rune> pRune);

  // Boxes
  /// `dropRatio` is in millionths.
  void SetData(Ptr<::RandomBoxTableData> pRandomBoxData, int randomBoxCount, bool doNotShowCountForRandomBox = false,
               int dropRatio = 0, eSlotDetailType detailType = eSlotDetailType::NONE);
  void SetData(Ptr<::EventStoreListData> eventstoreListData, Ptr<::RandomBoxTableData> pRandomBoxData);

  /// Redraws, for a host that has changed a record in place.
  void Refresh();
  void Release();
  /// A text key that replaces every later description.
  void SetDescOverride(std::optional<std::string> descOverride) { _descOverride = std::move(descOverride); }

  void SetFocus(bool bFocus);
  void SetOnFocus(bool bOn);
  void SetActivateOnFocus(bool bActive);
  /// Plays that clip of "Prefabs/Animations/" once on the focus frame.
  void SetFocusWithAnimation(const std::string& szAnimationName);
  bool IsFocused() const;
  bool IsOnFocused() const;
  Ref<Image> Focus_Root() const { return _focus_Root; }
  Ref<Image> OnFocus_Root() const { return _onFocus_Root; }

  // The strokes that `Refresh` draws with; hosts may add their own.
  void SetIcon(const Ptr<Sprite>& pSprite);
  void SetIconCharPiece(const Ptr<GameItemData>& pItem);
  void SetName(std::string_view szKey);
  void SetDesc(std::string_view szText, bool bIsLocalstring);
  void SetLevel(int64_t nLevel, std::string_view szFormatLocale, Alignment alignment);
  void SetLevel(std::string_view szString, Alignment alignment);
  void SetStarCount(uint8_t n);
  void SetRuneSlotCount(int n);
  void SetSlider();
  /// A second count, which only hosts write.
  void SetCountText(std::string_view szText);
  Ref<Text> CountDest() const { return _countDest; }

  eSlotType SlotType() const { return _slotType; }
  eMoneyType::e MoneyType() const { return _shown.moneyType; }
  eCashType::e CashType() const { return _shown.cashType; }
  int64_t MoneyValue() const { return _shown.moneyValue; }
  const Ptr<ServerData_Actor_Client>& ActorState() const { return _shown.actorState; }
  const Ptr<ServerData_DNA>& DnaData() const { return _shown.dnaData; }
  const Ptr<SkillTableData>& CurSkill() const { return _shown.curSkill; }
  const Ptr<LeaderSkillData>& LeaderSkill() const { return _shown.leaderSkill; }
  const Ptr<ChainSkillTableData>& ChainSkill() const { return _shown.chainSkill; }
  const Ptr<TranscedenceSkillData>& TransSkill() const { return _shown.transSkill; }
  const Ptr<AffiliationData>& Affiliation() const { return _shown.affiliation; }
  const Ptr<GameItemData>& ItemData() const { return _shown.itemData; }
  const Ptr<ServerData_Item>& ItemState() const { return _shown.itemState; }
  const Ptr<ServerData_Item_Equip>& Equipment() const { return _shown.equipState; }
  const Ptr<ServerData_Item_Rune>& RuneState() const { return _shown.runeState; }
  const Ptr<::ActorTableData>& ActorTableData() const { return _shown.actorTableData; }
  const Ptr<::RandomBoxTableData>& RandomBoxTableData() const { return _shown.randomBoxTableData; }
  int RandomBoxCount() const { return _shown.randomBoxCount; }
  const Ptr<ServerData_EventGoodsData>& EventGoodsData() const { return _shown.eventGoodsData; }
  const Ptr<IEventListData>& EventListData() const { return _shown.eventListData; }

  // What hosts keep here. Setting it redraws nothing.
  void SetMoneyValue(int64_t nValue) { _shown.moneyValue = nValue; }
  int SlotIndex() const { return _slotIndex; }
  void SetSlotIndex(int nIndex) { _slotIndex = nIndex; }
  Ref<UIList_PostboxSlot> Slot_Postbox() const { return _slot_Postbox; }
  void SetSlot_Postbox(Ref<UIList_PostboxSlot> pRow) { _slot_Postbox = pRow; }
  const Ptr<::EventStoreListData>& EventStoreListData() const { return _eventStoreListData; }
  void SetEventStoreListData(Ptr<::EventStoreListData> pProduct) { _eventStoreListData = std::move(pProduct); }
  /// Puts an owned character's level to the right instead of the centre.
  bool LevelTextAnchor() const { return _levelTextAnchor; }
  void SetLevelTextAnchor(bool bRight) { _levelTextAnchor = bRight; }

  void OnClickButton() { onClicked(this); }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  /// What is shown. Only the members that belong to the slot type are set.
  struct Content {
    eMoneyType::e moneyType = eMoneyType::Max;
    eCashType::e cashType = eCashType::Max;
    int64_t moneyValue = 0;
    Ptr<ServerData_Actor_Client> actorState;
    Ptr<::ActorTableData> actorTableData;
    Ptr<DropActorInfo> dropActor;
    Ptr<ServerData_DNA> dnaData;
    Ptr<SkillTableData> curSkill;
    Ptr<LeaderSkillData> leaderSkill;
    Ptr<ChainSkillTableData> chainSkill;
    Ptr<TranscedenceSkillData> transSkill;
    Ptr<AffiliationData> affiliation;
    std::string iconTid;
    Ptr<IEventListData> eventListData;
    Ptr<GameItemData> itemData;
    int64_t itemCount = 0;
    int64_t itemRequire = 0;
    Ptr<::RandomBoxTableData> boxData;
    Ptr<ServerData_Item> itemState;
    Ptr<ServerData_Item_Equip> equipState;
    Ptr<ServerData_Item_Rune> runeState;
    Ptr<::RandomBoxTableData> randomBoxTableData;
    int randomBoxCount = 0;
    bool hidesCount = false;
    Ptr<ServerData_EventGoodsData> eventGoodsData;
  };

  void Show(eSlotType type, Content content);
  void RefreshByActorChanged(Ptr<ServerData_Actor_Client>) { Refresh(); }

  void Erase();
  void Draw();
  void DrawAmount(eCostType::e currency, std::string_view descKey);
  void DrawEventGoods();
  void DrawActor();
  void DrawActorData();
  void DrawDropActor();
  void DrawGene();
  void DrawSkill();
  void DrawRawSkill(const SkillRawData* skill);
  void DrawFaction();
  void DrawItem();
  void DrawItemCount();
  void DrawStack();
  void DrawEquipment();
  void DrawRune();
  void DrawBox();
  /// The table's own row of the box shown, which may since have been withdrawn.
  Ptr<::RandomBoxTableData> CurrentBox() const;
  void DrawMoneyOfBox(const ServerData_CoreData& inside);
  void DrawHoldingsOfBox(const ServerData_CoreData& inside);

  /// False when there is none.
  bool ShowDefinition(const Ptr<GameItemData>& item);
  void ShowToken(const Ptr<IEventListData>& event);
  void ShowItemIcon(const Ptr<GameItemData>& item);
  void ShowFace(const ::ActorTableData& actor);
  void ShowGrowth(const ServerData_Actor_Client& actor);
  void ShowStars(uint8_t grade);
  void ShowRarity(int rarity);
  void ShowCount(int64_t count) { SetLevel(count, {}, Alignment::Right()); }

  Ref<Button> _button;
  Ref<Text> _nameDest, _descDest;
  Ref<Image> _icon, _iconShade, _defaultIcon;
  std::string _levelDestFrontTxt;
  Ref<Text> _levelDest;
  Ref<Image> _focus_Root, _onFocus_Root;
  Ref<Text> _countDest;
  Ref<Image> _slider;
  Ref<Text> m_probability;
  Ref<UIElement_Star> _star_Root;
  Ref<Text> _reinforce;
  Ref<RectTransform> _starContentRoot, _runeContentRoot;
  Ref<Image> _starInstance, _runeInstance;
  Ref<Image> _elementIcon, _baseIcon, _maskImg;
  Ref<Mask> _mask;
  Ref<UIHelper_ReduceImageSize> _reduceSize;
  /// Lit for characters and equipment.
  Ref<UIElement_Frame> _rarityFrame;
  /// Faces fill the slot, where other icons keep a margin.
  float _faceScale = 1;
  bool _levelTextAnchor = false;
  /// Off, the level text keeps the template's alignment.
  bool _forcePivot = true;

  Qv::LocalObjectPool<Image> _starObjectPool, _runeObjectPool;
  eSlotType _slotType = eSlotType::Max;
  Content _shown;
  std::optional<std::string> _descOverride;
  /// The level text's own colour, while a requirement has replaced it.
  std::optional<Color> _levelColor;
  int _slotIndex = -1;
  Ref<UIList_PostboxSlot> _slot_Postbox;
  Ptr<::EventStoreListData> _eventStoreListData;
};
