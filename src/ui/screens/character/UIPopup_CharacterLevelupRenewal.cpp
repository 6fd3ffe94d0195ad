/*
 * Adds up the units picked on the material cards into silver and experience, previews the result
 * and sends it to the server. The cards hold the pick, and totals are worked out from them each
 * time. A changed card leads to Refresh, which sets a new target for the bar, and OnFrame then
 * moves the bar and updates the labels. A successful answer refills the cards for another feed, or
 * closes the popup once the character is at its maximum level. Init has to supply the character
 * first, since the frame, refresh and click handlers return early without one.
 */
#include "ui/screens/character/UIPopup_CharacterLevelupRenewal.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "battle/actors/ActorData.h"
#include "framework/core/extensions/Extension_Vector.h"
#include "framework/core/time/TimeUtils.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "net/Price.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;
using Env = GameTable_EnvVars;

DEFINE_COMPONENT(UIPopup_CharacterLevelupRenewal)

namespace {

/// The whole part is the level, the fraction the way through it.
float BarValue(uint32_t nExp, int nMaxLevel) {
  const int level = Env::GetLevelByExp(nExp, nMaxLevel);
  // A level's own table entry is where it ends and the entry before it is where it starts. If
  // level 3 runs from 200 to 400, then 250 experience gives 3 + 50 / 200 = 3.25.
  const uint32_t low = Env::GetReqExpByLevel(level - 1);
  const uint32_t high = Env::GetReqExpByLevel(level);
  const auto span = static_cast<float>(high - low);
  // A level with no width would divide by zero, so it counts as just entered.
  if (span == 0) return static_cast<float>(level);
  return static_cast<float>(level) + static_cast<float>(nExp - low) / span;
}

/// The share of its level that `nExp` has gone through, cut to a whole percent as the result of a feed cuts it, so that
/// both say the same for the same experience.
int PercentOfLevel(uint32_t nExp, int nMaxLevel) {
  const int level = Env::GetLevelByExp(nExp, nMaxLevel);
  const uint32_t low = Env::GetReqExpByLevel(level - 1);
  const uint32_t high = Env::GetReqExpByLevel(level);
  // Experience beyond the end of the level counts as 100%. The inner min below keeps the unsigned
  // subtraction from wrapping when the experience is under the level's start.
  const uint32_t exp = std::min(nExp, high);
  const float fill = high > low ? float(exp - std::min(exp, low)) / float(high - low) : 1.0f;
  // The small addition makes up for float error before the cut: 28.99999 still gives 29, while
  // 28.5 stays 28.
  return static_cast<int>(fill * 100 + 0.01f);
}

/// The silver for `nCount` units, rounded towards zero as the server does.
int64_t UnitsCost(const GameItemData& material, int64_t nCount) {
  const float ratio = Env::GetVarFloat(eGameEnvVar::USER_CHAR_LVUP_COST_RATIO);
  // The whole count is priced before rounding, so unit prices do not simply add up. With a ratio
  // of 0.5 and a base cost of 3, one unit costs 1 (from 1.5) but two cost 3.
  const float product = ratio * static_cast<float>(Env::GetUsingItemMaterialCost(material) * nCount);
  // Converting an infinite float to an integer is undefined in C++, so this case gets a fixed
  // value instead.
  if (std::isinf(product)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(product));
}

// The cost viewer and the automatic selection both take the currency from here, so the price shown
// and the balance it is held against are in the same money.
eMoneyType::e CostMoney() {
  return eCostType::ToMoneyType(Price::InMoneyOf(eGameEnvVar::USER_CHAR_LVUP_COST_TYPE, 0).type);
}

// An item of another kind than GameItemData_Material is worth 0 and so adds no experience.
int MaterialValue(const Ptr<GameItemData>& item) {
  const auto material = item.As<GameItemData_Material>();
  return material ? material->value : 0;
}

}  // namespace

// The character card and the level-up button are used without a null check, so they must be bound;
// optional members such as the sliders and the cost viewer are tested before use.
void UIPopup_CharacterLevelupRenewal::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_charCard, m_materialCards, m_levelUpButton, m_expSlider_LerpTime);
  OPTIONAL_FIELDS(f, m_levelDesc_Curr, m_levelDesc_Next, m_expSlider_Curr, m_expSlider_Next, m_expImage_Curr,
                  m_expImage_Next, m_expDest, m_expGain, m_expDest_Max, m_statChanges, m_autoSelectBtn,
                  m_levelUpCostViewer);
  METHODS(f, OnClick_AutoSelect, OnClickRequestLevelUp);
}

void UIPopup_CharacterLevelupRenewal::OnAwake() {
  Qv::UIUtils::SafeAddClickEvent(m_autoSelectBtn, {this, &UIPopup_CharacterLevelupRenewal::OnClick_AutoSelect});
  m_levelUpButton->onClick.Add(this, &UIPopup_CharacterLevelupRenewal::OnClickRequestLevelUp);
}

void UIPopup_CharacterLevelupRenewal::Init(Ptr<ServerData_Actor_Client> pActor, Callback<> pOnRefresh) {
  _currentActorData = std::move(pActor);
  _onCallback = std::move(pOnRefresh);
  m_waitResponse = false;
  const float now = BarValue(_currentActorData->exp, _currentActorData->GetMaxLevel());
  // With start and target equal, GlideValue gives this value whatever time is left, so the bar
  // opens at rest on the stored experience.
  _sliderValue_Current = _sliderValue_Target = _sliderValue_Shown = now;
  _sliderValue_LerpTime = 0;
  // The cards are filled first because Refresh totals what they hold.
  RefreshMaterial();
  Refresh();
}

void UIPopup_CharacterLevelupRenewal::RefreshMaterial() {
  const auto materials = GameTable_Item::Instance()->GetEXPMaterialDataAll();
  // Cards beyond the last material get a null item, which the totals skip. With five cards and
  // three materials, cards 3 and 4 are empty.
  for (size_t i = 0; i < m_materialCards.size(); ++i) {
    const Ptr<GameItemData> item = i < materials.size() ? Ptr<GameItemData>(materials[i]) : nullptr;
    m_materialCards[i]->Init_Material(item, {this, &UIPopup_CharacterLevelupRenewal::OnMaterialChanged});
  }
  // The snapshot describes the pick before this refill, so CheckAutoSelect must answer false until
  // the next automatic selection.
  m_autoSelectedInfoList.reset();
}

int64_t UIPopup_CharacterLevelupRenewal::SelectedCost() const {
  int64_t cost = 0;
  for (const Ref<UIList_Slot_Item_CharLevelup> card : m_materialCards) {
    // Each card is rounded on its own before the sum: two cards at 1.5 silver each come to 2, not
    // 3.
    if (card->CurItemData()) cost += UnitsCost(*card->CurItemData(), card->ItemInfo().nowSelectedCount);
  }
  return cost;
}

uint32_t UIPopup_CharacterLevelupRenewal::SelectedExp() const {
  uint32_t gained = 0;
  for (const Ref<UIList_Slot_Item_CharLevelup> card : m_materialCards) {
    // This total is not capped; KeptExp does that where the gain is shown or previewed.
    if (card->CurItemData()) gained += card->ItemInfo().nowSelectedCount * MaterialValue(card->CurItemData());
  }
  return gained;
}

std::vector<Ptr<ServerData_Item>> UIPopup_CharacterLevelupRenewal::GetSeletedMaterialList() const {
  std::vector<Ptr<ServerData_Item>> used;
  // The server refuses a stack of nothing, so the cards with nothing picked stay out.
  for (const Ref<UIList_Slot_Item_CharLevelup> card : m_materialCards) {
    if (!card->CurItemData() || card->ItemInfo().nowSelectedCount <= 0) continue;
    // New records carry only the item id and the picked count, so the player's own stacks are not
    // touched here.
    used.push_back(New<ServerData_Item>(card->CurItemData()->TId(), card->ItemInfo().nowSelectedCount));
  }
  return used;
}

uint32_t UIPopup_CharacterLevelupRenewal::KeptExp(uint32_t nGained) const {
  // Experience past the top of the last level is not stored.
  const uint32_t cap = Env::GetReqExpByLevel(_currentActorData->GetMaxLevel());
  const uint32_t exp = _currentActorData->exp;
  // The comparison comes first because the unsigned subtraction would wrap above the cap. With a
  // cap of 1000 and 900 stored, a gain of 250 keeps 100.
  return exp >= cap ? 0 : std::min(nGained, cap - exp);
}

float UIPopup_CharacterLevelupRenewal::GlideValue() const {
  // The share done comes from the time left. With a duration of 1 and 0.25 left it is 0.75, so a
  // glide from 3.2 to 5.2 stands at 4.7. A duration of zero goes straight to the target, and the
  // clamp covers time that OnFrame has taken below zero.
  const float share = m_expSlider_LerpTime > 0 ? 1 - _sliderValue_LerpTime / m_expSlider_LerpTime : 1;
  return _sliderValue_Current + (_sliderValue_Target - _sliderValue_Current) * std::clamp(share, 0.0f, 1.0f);
}

void UIPopup_CharacterLevelupRenewal::Refresh() {
  if (!_currentActorData) return;
  m_charCard->Init(_currentActorData);
  m_charCard->SetTeamRoot(false);
  m_waitResponse = false;

  const int64_t cost = SelectedCost();
  const uint32_t gained = SelectedExp();
  const uint32_t exp = _currentActorData->exp;
  const int maxLevel = _currentActorData->GetMaxLevel();

  const float now = Qv::Extension_Float::CutoutInt(BarValue(exp, maxLevel));
  SafeSetImageFill(m_expImage_Curr, now);
  if (m_expSlider_Curr) m_expSlider_Curr->SetValueSilently(now);

  // The new glide starts where the bar stands now, so a pick made halfway does not make it jump.
  // This must come before the target and the time are replaced, because GlideValue reads both.
  _sliderValue_Current = GlideValue();
  // Within the last level BarValue can still have a fraction, so 10.5 with a maximum of 10 becomes
  // 10.
  _sliderValue_Target = std::min(BarValue(exp + gained, maxLevel), static_cast<float>(maxLevel));
  _sliderValue_LerpTime = m_expSlider_LerpTime;

  ShowStatPreview(exp, gained);
  // The figure is what the character keeps, so a feed that passes the cap shows less than the
  // cards add up to.
  ShowText(m_expGain, Format("+{0:N0} EXP", KeptExp(gained)), gained > 0);

  if (m_levelUpCostViewer) m_levelUpCostViewer->SetMoney(CostMoney(), cost, false);

  // This request is not sent. It is built to run its availability check on the current pick; the
  // click sends through RequestCharUpgrade.
  const auto request = New<ServerRequest_ActorUpgradeRenewal>(UserDataManager::MyUserData()->LastUserData());
  request->actorUniqueID = _currentActorData->uniqueID;
  request->usedItemList = CopyOf(GetSeletedMaterialList());
  // An empty pick costs 0 and so leaves the button disabled, whatever the check says.
  m_levelUpButton->SetInteractable(cost >= 1 && request->CheckAvailability() == eServerResult::OK_Success);
}

void UIPopup_CharacterLevelupRenewal::ShowStatPreview(uint32_t nExp, uint32_t nGained) {
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_currentActorData->charTid);
  const auto growth =
      definition ? GameTable_ActorLevelUp::Instance()->FindActorGrowData(definition->growthTypeTid) : nullptr;
  const int maxLevel = _currentActorData->GetMaxLevel();
  const int levelNow = Env::GetLevelByExp(nExp, maxLevel);
  const int levelNext = Env::GetLevelByExp(nExp + nGained, maxLevel);
  // The stats after the feed are those of the same character, with what it wears and its bonuses, at the new
  // level: the growth alone would leave out every bonus that is a share of the stat.
  Ptr<PCActorData> grown;
  // Without a level gain no second actor is built, and both sides of each row show the current
  // value.
  if (definition && levelNext > levelNow) {
    const auto after = New<ServerData_Actor>();
    // The experience is raised on a copy, so the preview leaves the player's real record
    // unchanged.
    after->CopyFrom(*_currentActorData);
    after->exp = nExp + KeptExp(nGained);
    grown = New<PCActorData>(definition, _currentActorData->owner, after);
  }
  size_t filled = 0;
  if (growth) {
    for (size_t i = 0; i < growth->statType.size() && filled < m_statChanges.size(); ++i) {
      // A stat that does not grow takes up no row, which is why rows have their own counter.
      // Growth of 5, 0 and 3 fills rows 0 and 1 with the first and third stat.
      if (growth->stat[i] <= 0) continue;
      const eActorStatParam::e type = growth->statType[i];
      const eActorStatType::e stat = eActorStatParam::ToStatType(type);
      const float current = _currentActorData->pcActorData->GetStatValue(stat);
      m_statChanges[filled++]->SetConst(type, current, grown ? grown->GetStatValue(stat) : current);
    }
  }
  // Remaining rows are overwritten too, so that none keeps a stat from an earlier call.
  for (; filled < m_statChanges.size(); ++filled) m_statChanges[filled]->SetConst(eActorStatParam::Max, 0, 0);
}

void UIPopup_CharacterLevelupRenewal::OnFrame() {
  if (!_currentActorData) return;
  // The bar glides for a pick made by hand. While the pick is the automatic one, it goes to the
  // target at once.
  if (_sliderValue_LerpTime > 0 && !CheckAutoSelect()) {
    _sliderValue_LerpTime -= Qv::TimeUtils::GameTime();
    _sliderValue_Shown = GlideValue();
  } else {
    // Moving the start as well makes the next GlideValue return the target, so a later pick glides
    // from there.
    _sliderValue_Shown = _sliderValue_Current = _sliderValue_Target;
  }
  const float fraction = _sliderValue_Shown - std::floor(_sliderValue_Shown);
  if (m_expSlider_Next) m_expSlider_Next->SetValueSilently(fraction);

  const uint32_t exp = _currentActorData->exp;
  const uint32_t predicted = exp + SelectedExp();
  const int maxLevel = _currentActorData->GetMaxLevel();
  const int levelNow = Env::GetLevelByExp(exp, maxLevel);
  const int levelPredicted = Env::GetLevelByExp(predicted, maxLevel);
  for (const Ref<UIList_Slot_Item_CharLevelup> card : m_materialCards) card->SetIsMaxExp(levelPredicted == maxLevel);

  // The bar of stored experience belongs to the current level only. It stays while the moving bar
  // goes from 3.4 to 3.9 and goes away at 4.1.
  const bool sameLevel = static_cast<int>(std::floor(_sliderValue_Shown)) == levelNow;
  SafeActive(m_expSlider_Curr, sameLevel);
  SafeActive(m_expImage_Curr, sameLevel);

  if (levelPredicted >= maxLevel) {
    SafeSetImageFill(m_expImage_Next, 1);
    SafeActive(m_expDest, false);
    SafeActive(m_expDest_Max, true);
  } else {
    SafeSetImageFill(m_expImage_Next, fraction);
    // The two numbers are running totals, but the percentage counts within the level. For a level
    // from 200 to 400, a total of 250 reads "250 / 400 (25%)".
    ShowText(m_expDest, Format("{0} / {1} ({2}%)", predicted, Env::GetReqExpByLevel(levelPredicted),
                               PercentOfLevel(predicted, maxLevel)));
    SafeActive(m_expDest_Max, false);
  }
  SafeSetText(m_levelDesc_Curr, Localised("Cmn_Char_Stat_Lv", levelNow));
  // The level comes from the target and not from the moving bar, so the label names the final
  // level from the start of the glide.
  const int levelEnd = static_cast<int>(std::floor(_sliderValue_Target));
  SafeActive(m_levelDesc_Next, levelEnd != levelNow);
  SafeSetText(m_levelDesc_Next, Localised("Cmn_Char_Stat_Lv", levelEnd));
}

bool UIPopup_CharacterLevelupRenewal::CheckAutoSelect() const {
  if (!m_autoSelectedInfoList) return false;
  bool anyCompared = false;
  for (size_t i = 0; i < m_materialCards.size(); ++i) {
    const CharLevelupItemInfo& now = m_materialCards[i]->ItemInfo();
    // Disabled cards and cards without a snapshot entry have no say in the result.
    if (!now.isEnable || i >= m_autoSelectedInfoList->size()) continue;
    anyCompared = true;
    if ((*m_autoSelectedInfoList)[i].nowSelectedCount != now.nowSelectedCount) return false;
  }
  // If no card could be compared, the pick does not count as automatic.
  return anyCompared;
}

void UIPopup_CharacterLevelupRenewal::OnClick_AutoSelect() {
  if (!_currentActorData || CheckAutoSelect()) return;
  // The counting below starts from zero spent and gained, so the cards are refilled before any
  // unit is picked.
  RefreshMaterial();
  Refresh();
  const int64_t money = UserDataManager::MyUserData()->GetMoney(CostMoney());
  const uint32_t exp = _currentActorData->exp;
  const int maxLevel = _currentActorData->GetMaxLevel();
  int64_t spent = 0;
  uint32_t gained = 0;
  bool stopped = false;
  for (size_t i = 0; i < m_materialCards.size() && !stopped; ++i) {
    const Ref<UIList_Slot_Item_CharLevelup> card = m_materialCards[i];
    const Ptr<GameItemData> item = card->CurItemData();
    const int owned = card->ItemInfo().ownedCount;
    if (!item || owned < 1) continue;
    const int value = MaterialValue(item);
    int64_t costOfThese = 0;
    for (int units = 1; units <= owned && !stopped; ++units) {
      // The price is for all units of this card so far, to match the rounding in SelectedCost.
      // With 10 silver and 3 per unit, the totals run 3, 6, 9, and 12 stops the loop with three
      // picked.
      costOfThese = UnitsCost(*item, units);
      // Out of silver, or the unit just picked takes the character to its cap.
      stopped = spent + costOfThese > money;
      if (stopped) break;
      card->MatSelect();
      stopped = Env::GetLevelByExp(exp + gained + value * units, maxLevel) == maxLevel;
    }
    // Another card follows only when every owned unit of this one was picked, so the full count is
    // right there. After a stop these sums are not read again.
    spent += costOfThese;
    gained += value * owned;
  }
  // Taken after the last pick, so that CheckAutoSelect compares against the finished selection.
  std::vector<CharLevelupItemInfo> snapshot;
  for (const Ref<UIList_Slot_Item_CharLevelup> card : m_materialCards) snapshot.push_back(card->ItemInfo());
  m_autoSelectedInfoList = std::move(snapshot);
}

void UIPopup_CharacterLevelupRenewal::OnClickRequestLevelUp() {
  if (m_waitResponse || !_currentActorData) return;
  m_waitResponse = true;
  // The gain is stored before sending because the answer refills the cards, and the message shown
  // afterwards still needs it.
  _expSent = KeptExp(SelectedExp());
  ReportToTutorial(eTutorialSequence::Character_LevelUp, {eTutorialCondition::Select_Character_LevelUp_Button});
  UserDataManager::MyUserData()->RequestCharUpgrade(_currentActorData, GetSeletedMaterialList(),
                                                    {this, &UIPopup_CharacterLevelupRenewal::OnResponseLevelUp});
}

void UIPopup_CharacterLevelupRenewal::OnResponseLevelUp(eServerResult::e eResult) {
  m_waitResponse = false;
  // After a refusal the cards are not refilled and the callback does not run.
  if (eResult != eServerResult::OK_Success) return;
  // The record was merged in place, so it holds the new level already.
  if (_currentActorData->GetCurLevel() < _currentActorData->GetMaxLevel()) {
    RefreshMaterial();
    Refresh();
    // Until the next pick, the line tells what the character has just gained.
    ShowText(m_expGain, Format("+{0:N0} EXP", _expSent), _expSent > 0);
  } else {
    ClosePopup();
  }
  // Runs last on both paths, so the opener also hears of the level-up that closes this popup.
  _onCallback();
}
