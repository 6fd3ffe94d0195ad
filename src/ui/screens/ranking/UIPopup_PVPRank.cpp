/*
 * Shows several PvP rankings on one screen, with a sliding highlight over the category tabs.
 * Enabling the screen requests the rank data, and the reply opens the current category.
 * InitPvPRank then makes that category's list the chosen one, _pvpTopRank, to which the ranking
 * base's questions about length and refreshing are forwarded. Refresh redraws the list, the tabs
 * and the reward top. A tab press runs the same path and afterwards animates the highlight from
 * the previous tab.
 */
#include "ui/screens/ranking/UIPopup_PVPRank.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/LanguageListeners.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/eGameEnvVar.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/lobby/system/SystemPopups.h"
#include "ui/screens/ranking/UIPopup_PvPTopUserArena.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/ranking/UIList_RankReward.h"

using namespace Drawing;

namespace UIPvPRank {

DEFINE_COMPONENT(UIPopup_PVPRank)

namespace {

// An upper bound; the loops also stop at the length of the wired lists, so a screen with fewer
// buttons or texts still works.
constexpr int kCategories = 3;
constexpr float kArrivedDistance = 0.05f;

}  // namespace

void UIPopup_PVPRank::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _openAccountTxt, _pvpTopRank, _PvPTopRankOrder, _catergoryRect, _categoryOn, _categoryButton,
         _categoryText);
  OPTIONAL_FIELDS(f, _hellpbtn, _headLineText, _speed, _sfxTid, m_rewardCountText, m_nickname, m_noneData, m_effect,
                  m_effectTerm);
}

// The ranking base's toggles and reward tab are not this screen's, so its wake is not run.
void UIPopup_PVPRank::OnAwake() {
  SafeSetText(_openAccountTxt, Localised(_levelDescriptionDest));
  _btn_RankRefresh->onClick.Add(this, &UIPopup_PVPRank::OnClickRefreshRank);
  for (int i = 0; i < std::min<int>(kCategories, std::ssize(_categoryButton)); ++i) {
    // The button's index becomes its category, so the buttons must be wired in the order of
    // PvPRankType.
    const auto type = static_cast<PvPRankType>(i);
    _categoryButton[i]->onClick.Add(this, [this, type] { OnClick_ButtonCategory(type); });
  }
  _objectPool_Reward.Init(_content_RewardInstance, _content_RewardRoot);
  // Both start equal, so the first slide sets out from the arena's tab.
  _nowRankType = _prevRankType = Arena;
}

void UIPopup_PVPRank::OnEnable() {
  Base::OnEnable();
  SafeActive(_btn_RankRefresh->Object()->Parent(), true);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The screen is filled only when this reply arrives. The time attack request below runs beside
  // it, and its result code is ignored.
  me->RequestPVPTotalRankInfo({this, &UIPopup_PVPRank::OnRankInitialized});
  me->Request_TimeAttackMyRank({this, [](eServerResult::e) {}});
}

void UIPopup_PVPRank::OnRankInitialized() {
  Init(true);
  InitPvPRank(_nowRankType);
}

// Hides the former list before choosing, since _pvpTopRank is overwritten on the way and the old
// one could no longer be reached through it.
void UIPopup_PVPRank::InitPvPRank(PvPRankType eType) {
  _nowRankType = eType;
  SafeActive(_pvpTopRank->TopRankObj(), false);
  SafeActive(_pvpTopRank, false);
  // Despite its name, first is the end of the searched range, at most three entries in. When
  // find_if returns it, no list matched and the former _pvpTopRank stays chosen and is shown
  // again.
  const auto first = _PvPTopRankOrder.begin() + std::min<int>(kCategories, std::ssize(_PvPTopRankOrder));
  const auto chosen = std::find_if(_PvPTopRankOrder.begin(), first, [eType](const Ref<UIList_PvPTopRank>& list) {
    return list && list->NowRankType() == eType;
  });
  if (chosen != first) _pvpTopRank = *chosen;
  if (_hellpbtn) _hellpbtn->SetPopupDesc(_pvpTopRank->DescriptionKey());
  _scrollView = _pvpTopRank->Scrollview();
  SafeActive(_pvpTopRank->TopRankObj(), true);
  SafeActive(_pvpTopRank, true);
  if (_headLineText) _headLineText->Init(_pvpTopRank->DescriptionKey(), true, false, false);
  Refresh();
}

void UIPopup_PVPRank::Refresh() {
  // Turns away a nested call while a refresh is still running.
  if (_updatingNow) return;
  _updatingNow = true;
  RefreshRank(true);
  OnRefreshRank();
  const bool timeAttack = GameTable_EnvVars::GetVarBool(eGameEnvVar::TIMEATTACK_UNLOCK);
  // The tab count must be settled before TabX and the highlight's width are worked out, as both
  // divide by it.
  _pvpCount = timeAttack ? kCategories : kCategories - 1;
  if (timeAttack && std::ssize(_categoryButton) >= kCategories) SafeActive(_categoryButton[TimeAttack], true);
  // The layout is brought up to date after the third button may have appeared and before the row's
  // width is read.
  _catergoryRect->UpdateLayout();
  const Ref<RectTransform> highlight = _categoryOn->Transform();
  highlight->SetAnchoredPosition({TabX(_nowRankType), highlight->AnchoredPosition().y});
  // The highlight is one tab wide: a row of 600 gives 200 with three tabs and 300 with two.
  highlight->SetSize({_catergoryRect->Width() / static_cast<float>(_pvpCount), highlight->Height()});
  SetRewardTop();
  _updatingNow = false;
}

// Gives the tab's offset from the row's start. In a row of 600 with three tabs, a type of value 2
// lies at 600 / 3 * 2 = 400. Other types than Arena need _pvpCount, which Refresh sets.
float UIPopup_PVPRank::TabX(PvPRankType eType) const {
  if (eType == Arena) return 0;
  return _catergoryRect->Width() / static_cast<float>(_pvpCount) * static_cast<float>(eType);
}

// These three answer for the chosen list, so _pvpTopRank must be set before the base asks.
bool UIPopup_PVPRank::CheckRequireRefreshRank() { return _pvpTopRank->CheckRequireRefreshRank(); }
int UIPopup_PVPRank::GetRankListLength() { return _pvpTopRank->GetRankListLength(); }
void UIPopup_PVPRank::RefreshRankList(Callback<> pOnEnd) { _pvpTopRank->RefreshRankList(pOnEnd); }

// The label's parent is shown while the player's level is too low for the chosen category, and
// hidden once it suffices.
void UIPopup_PVPRank::OnRefreshRank() {
  _pvpTopRank->OnRefreshRank();
  const bool open = LimitValueLevel();
  if (!open) SafeSetText(_openAccountTxt, Localised(_levelDescriptionDest));
  SafeActive(_openAccountTxt->Object()->Parent(), !open);
}

// The chosen list names the variable that holds the required level; a level equal to it is enough.
bool UIPopup_PVPRank::LimitValueLevel() const {
  const eGameEnvVar::e variable =
      Enums::Parse<eGameEnvVar::e>(_pvpTopRank->LevellocalKey()).value_or(eGameEnvVar::GAME_RANDOM_PERCENTAGE_RANGE);
  return UserDataManager::MyUserData()->UserLevel() >= GameTable_EnvVars::GetVarInt(variable);
}

void UIPopup_PVPRank::OnClick_ButtonCategory(PvPRankType eType) {
  if (!_sfxTid.empty()) GameTable_SFX::PlaySound(_sfxTid);
  InitPvPRank(eType);
  // InitPvPRank has already put the highlight on the new tab through Refresh. The old slide is
  // stopped so that two routines don't move it at once, and the new one starts from the previously
  // chosen tab, not from where the highlight was in mid-slide.
  _moveCategoryOnCor.Stop();
  const float y = _categoryOn->Transform()->AnchoredPosition().y;
  const Vector2 start{TabX(_prevRankType), y};
  const Vector2 target{TabX(eType), y};
  TextColorChange(eType);
  _moveCategoryOnCor = StartRoutine(MoveCategoryOn(start, target));
  // Updated last, because the start of the slide is taken from the old value.
  _prevRankType = eType;
}

void UIPopup_PVPRank::TextColorChange(PvPRankType eType) {
  for (int i = 0; i < std::min<int>(kCategories, std::ssize(_categoryText)); ++i)
    SafeSetColor(_categoryText[i], i == eType ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
}

// The slide takes 1 / _speed seconds: at a speed of 4 it is halfway after 0.125 seconds and
// arrives after 0.25. _speed must be above zero for it to arrive at another tab.
Routine UIPopup_PVPRank::MoveCategoryOn(Vector2 start, Vector2 target) {
  const Ref<RectTransform> highlight = _categoryOn->Transform();
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    // Clamped to 1 so that a long frame lands on the target and does not overshoot it.
    const float t = std::clamp(elapsed * _speed, 0.f, 1.f);
    highlight->SetAnchoredPosition(start + (target - start) * t);
    co_await EndOfFrame();
    // Arrival is measured on x alone, as start and target share the same y. Pressing the current
    // tab again therefore ends after one frame.
    if (std::abs(highlight->AnchoredPosition().x - target.x) < kArrivedDistance) co_return;
  }
}

void UIPopup_PVPRank::SetRewardTop() {
  UIPopup_PvPTopUserArena::ShowRewardTop(m_rewardCountText, m_nickname, m_noneData);
}

void UIPopup_PVPRank::OnFrame() {
  Base::OnFrame();
  UIPopup_PvPTopUserArena::Blink(m_effect, m_effectTerm, m_time);
}

// The screen shows no reward tab of its own; the rewards of the current category are drawn all the same when asked.
void UIPopup_PVPRank::OnRefreshReward() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ref<GameTable_Rank> ranks = GameTable_Rank::Instance();
  switch (_nowRankType) {
    case Arena:
      // Without an arena record the place handed on is -1; the league does the same when either
      // its state or the player's own record is missing.
      return DrawPlaceRewards(ranks->ArenaRewardData(), me->Challange_Arena() ? me->Challange_Arena()->currentRank : -1,
                              false);
    case League: {
      const auto& league = me->Challange_AIArena();
      return DrawPlaceRewards(ranks->LeagueRewardData(), league && league->myRecord ? league->myRecord->posWorld : -1,
                              false);
    }
    // No place of the player's is looked up here: -1 is always passed, and this is the one
    // category drawn with the last argument true.
    case TimeAttack: return DrawPlaceRewards(ranks->TimeAttackRewardData(), -1, true);
    default: return;
  }
}

}  // namespace UIPvPRank
