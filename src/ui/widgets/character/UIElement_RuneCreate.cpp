/*
 * Presents one crafting tier with its texts and the price of a small and a large batch, and passes
 * a confirmed order to the callback given to Init. Refresh redraws the texts, the prices and the
 * state of both buttons, and runs again when inventory or money changes while the component is
 * enabled. A click goes through Ask, which opens a yes or no notice. The component itself sends
 * nothing to the server.
 */
#include "ui/widgets/character/UIElement_RuneCreate.h"

#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIElement_RuneCreate)

using namespace Drawing;

namespace {

struct TierTexts {
  const char *grade, *product, *confirmation;
};

// Indexed by the numeric value of the tier, so the rows must keep the order of eRuneCreateType.
constexpr TierTexts kTierTexts[] = {
    {"Item_Symbol_Grade_Low", "Item_Symbol_Product_Low", "Item_Symbol_Text_Product_Low"},
    {"Item_Symbol_Grade_Middle", "Item_Symbol_Product_Middle", "Item_Symbol_Text_Product_Middle"},
    {"Item_Symbol_Grade_High", "Item_Symbol_Product_High", "Item_Symbol_Text_Product_High"},
    {"Item_Symbol_Grade_Highest", "Item_Symbol_Product_Highest", "Item_Symbol_Text_Product_Highest"},
};

const TierTexts* TextsOf(eRuneCreateType::e eType) {
  // The four rows accept values 0 to 3; anything else gives null, which callers turn into empty
  // text.
  return eType >= 0 && eType < std::ssize(kTierTexts) ? &kTierTexts[eType] : nullptr;
}

}  // namespace

void UIElement_RuneCreate::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _create1, _create10);
  OPTIONAL_FIELDS(f, _subject, _desc, _createType, _create1_costs, _create10_costs, _isForCharacter);
}

void UIElement_RuneCreate::OnWake() {
  _create1->onClick.Add(this, &UIElement_RuneCreate::OnClickCreate1);
  _create10->onClick.Add(this, &UIElement_RuneCreate::OnClickCreate10);
}

void UIElement_RuneCreate::OnEnable() {
  FullUserData::onInvenStateUpdated.Add(this, &UIElement_RuneCreate::Refresh);
  FullUserData::onMoneyStateUpdated.Add(this, &UIElement_RuneCreate::Refresh);
}

void UIElement_RuneCreate::OnDisable() {
  FullUserData::onInvenStateUpdated.Remove(this, &UIElement_RuneCreate::Refresh);
  FullUserData::onMoneyStateUpdated.Remove(this, &UIElement_RuneCreate::Refresh);
}

void UIElement_RuneCreate::Init(CreateCallback pOnCreate, bool bForCharacter) {
  // Stored for later: it runs when the player confirms in Ask, so Init has to come before the
  // first confirmed order.
  _onCreate = std::move(pOnCreate);
  _isForCharacter = bForCharacter;
  Refresh();
}

void UIElement_RuneCreate::Refresh() {
  const TierTexts* texts = TextsOf(_createType);
  if (texts) {
    SafeSetText(_subject, Localised(texts->product, Localised(texts->grade),
                                    Localised(_isForCharacter ? "UI_Symbol" : "UI_Emblem")));
  } else {
    SafeSetText(_subject, "");
  }
  int lowest = 0, highest = 0;
  eRuneCreateType::GetRuneCreateGradeRange(_createType, lowest, highest);
  SafeSetText(_desc, _isForCharacter ? Localised("Item_Symbol_Text_Product", lowest, highest) : std::string());
  // ShowCost does two jobs here: it fills the price viewers and tells whether the button may be
  // pressed.
  _create1->SetInteractable(ShowCost(_create1_costs, false));
  _create10->SetInteractable(ShowCost(_create10_costs, true));
}

bool UIElement_RuneCreate::ShowCost(const std::vector<Ref<UIElement_MoneyViewer>>& vViewers, bool bLarge) const {
  eCostType::e costType{}, materialType{};
  int cost = 0, material = 0;
  GameTable_EnvVars::GetRuneCreateCost(_createType, bLarge, costType, cost, materialType, material);
  // The first viewer shows the cost and the second the material. Either may be absent without
  // affecting the result below.
  if (!vViewers.empty() && vViewers[0]) vViewers[0]->SetMoney(costType, int64_t{cost});
  if (vViewers.size() > 1 && vViewers[1]) vViewers[1]->SetMoney(materialType, int64_t{material});
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Both balances must suffice: for a cost of 500 and 20 of the material, owning 500 and 19 gives
  // false. Without user data the answer is also false.
  return me && me->GetMoney(costType) >= cost && me->GetMoney(materialType) >= material;
}

void UIElement_RuneCreate::Ask(bool bLarge) {
  const TierTexts* texts = TextsOf(_createType);
  // The batch sizes come from the game table, whatever number the button's name suggests.
  const int count = GameTable_EnvVars::GetVarInt(bLarge ? eGameEnvVar::GAME_SYMBOL_MAX_PRODUCT
                                                        : eGameEnvVar::GAME_SYMBOL_MIN_PRODUCT);
  const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>();
  if (!notice) return;
  // Copied so that the order uses the tier the player was asked about, even if the field changes
  // while the notice is open.
  const eRuneCreateType::e tier = _createType;
  notice->Set(texts ? Localised(texts->confirmation, count) : std::string(), "Cmn_Yes_Btn", "Cmn_No_Btn",
              {this, [this, tier, bLarge] { _onCreate(tier, bLarge); }}, nullptr);
}
