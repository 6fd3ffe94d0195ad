/*
 * Takes mission notices off the game manager's queue and shows them as a banner, one after the
 * other. OnFrame starts a routine for the front notice when none is running; the routine asks Set
 * whether to show it, plays the opening tween, waits and plays the closing one. Set drops notices
 * of a finished pass and those already announced, and remembers the rest in the saved options. The
 * routine and the click handler share _notificationLifeTime, which is how a click cuts the wait
 * short.
 */
#include "ui/widgets/quests/UIFeature_Notification.h"

#include <optional>
#include <string>

#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/missions/MissionTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "startup/OptionManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

bool IsOfPass(eMissionCategory::e category) {
  // Relies on the pass categories standing side by side in the enum; a value put between these two
  // would count as one of them.
  return category >= eMissionCategory::BATTLEPASSDAY && category <= eMissionCategory::BATTLEPASSSEOSON;
}

bool IsPassOver(const std::string& passTid) {
  const auto pass = GameTable_BattlePass::Instance()->GetPassDataWithTid(passTid);
  // A pass that the table does not know counts as over, so its notices are dropped.
  return !pass || pass->IsAllClear();
}

/// What has been announced in the category's running period; null for missions that do not repeat.
std::vector<MissionClearNotification>* AnnouncedIn(eMissionCategory::e category) {
  // The pointer returned leads into the saved options themselves, so what Remember adds is part of
  // that state.
  OptionState& saved = *OptionManager::State();
  switch (category) {
    case eMissionCategory::DAILY:
    case eMissionCategory::BATTLEPASSDAY: return &saved.missionDayClear;
    case eMissionCategory::WEEKLY:
    case eMissionCategory::BATTLEPASSWEEK: return &saved.missionWeekClear;
    case eMissionCategory::BATTLEPASSSEOSON: return &saved.missionSeosonClear;
    default: return nullptr;
  }
}

/// False when the mission has been announced in this period already.
bool Remember(const std::string& missionTid, eMissionCategory::e category) {
  auto* const announced = AnnouncedIn(category);
  if (!announced) return true;
  const std::string type(Enums::Name(category));
  for (const MissionClearNotification& earlier : *announced) {
    // Daily and pass-day missions share a list, as do the weekly ones, so the category name is
    // compared along with the id.
    if (earlier.missionTid == missionTid && earlier.missionType == type) return false;
  }
  // Recorded at the moment of the check: asking twice for the same repeating mission gives true
  // and then false.
  announced->push_back({type, missionTid});
  return true;
}

/// The mission's line in the language shown now, or none for a notice that names no mission of the table.
std::optional<std::string> LineOf(const Ptr<IMissionTableData>& mission) {
  if (!mission) return std::nullopt;
  const auto row = GameTable_Mission::Instance()->FindMissionData(mission->GetMissionType());
  if (!row) return std::nullopt;
  return mission->GetDescription(*row);
}

}  // namespace

DEFINE_COMPONENT(UIFeature_Notification)

void UIFeature_Notification::Describe(Fields& f) {
  FIELDS(f, _tween_Show, _tween_Hide, _showTime, _button, _category, _nameDest, _subject, _imgBg, _colorAchieveGrad1,
         _colorAchieveGrad2, _colorFieldGrad1, _colorFieldGrad2, _bgFieldGuide, _bgAchieve, _bgBattlepass,
         _leastCountRoot, _leastCount, _sfxTid);
}

void UIFeature_Notification::OnWake() {
  _button->onClick.Add(this, &UIFeature_Notification::OnClickButton);
  // Stays subscribed while disabled; OnDisable hides the button, and RetellMission does nothing
  // while it is hidden.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIFeature_Notification::RetellMission);
}

void UIFeature_Notification::OnDestroy() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

// The category and the kind follow their keys by themselves; the mission's line is written anew.
void UIFeature_Notification::RetellMission() {
  if (!_button->Object()->IsActiveSelf()) return;
  if (const std::optional<std::string> line = LineOf(_mission)) _nameDest->SetText(*line);
}

void UIFeature_Notification::OnFrame() {
  const auto game = GameManager::Instanced();
  // The handle keeps a second banner from starting over the one on show.
  if (_notificationProc || !game || game->Notification().empty()) return;
  auto& queue = game->Notification();
  GameManager::MissionNotificateData notice = std::move(queue.front());
  // The notice leaves the queue before the routine starts, so Set counts just those still waiting
  // behind it.
  queue.erase(queue.begin());
  _notificationProc = StartRoutine(ShowNotification_Internal(std::move(notice)));
}

// The routine ends with its object, and would leave the banner up for good.
void UIFeature_Notification::OnDisable() { SafeActive(_button, false); }

Routine UIFeature_Notification::ShowNotification_Internal(GameManager::MissionNotificateData notice) {
  // Set before the opening tween, so that a click during the tween still counts: the wait loop is
  // then skipped and the banner closes at once.
  _notificationLifeTime = _showTime;
  // Has to come before Set, which writes the line of _mission.
  _mission = notice.mission;
  // A dropped notice ends the routine before any sound or tween, which leaves the way clear for
  // the next one in the queue.
  if (!Set(notice.tid, notice.nameTid, notice.category, notice.battlePassTid)) co_return;
  if (!_sfxTid.empty()) GameTable_SFX::PlaySound(_sfxTid);

  SafeActive(_button, true);
  _tween_Show->ForcePlay();
  co_await RealSeconds(_tween_Show->During());
  while (_notificationLifeTime > 0) {
    // Real time keeps the banner's length the same when the game is paused or sped up.
    _notificationLifeTime -= Qv::TimeUtils::RealTime();
    co_await NextFrame();
  }
  _tween_Hide->ForcePlay();
  co_await RealSeconds(_tween_Hide->During());
  // The button goes off after the closing tween has run, or the tween would not be seen.
  SafeActive(_button, false);
}

bool UIFeature_Notification::Set(const std::string& szTid, const std::string& szName, eMissionCategory::e eCategory,
                                 const std::string& szBattlePassTid) {
  // Comes before Remember, so a notice dropped for its pass is not recorded as announced.
  if (IsOfPass(eCategory) && IsPassOver(szBattlePassTid)) return false;
  if (!Remember(szTid, eCategory)) return false;

  ShowKind(szTid, eCategory);
  // A notice may wait its turn through a change of language, so the mission's line is written in the one shown now.
  _nameDest->SetText(LineOf(_mission).value_or(Localised(szName)));
  // Counted once for each banner: with three notices queued, the first shows 2, and later arrivals
  // do not change it while it is up.
  const int waiting = static_cast<int>(GameManager::Instance()->Notification().size());
  _leastCountRoot->SetActive(waiting > 0);
  _leastCount->SetText(Format("{0}", waiting));
  return true;
}

// The banner is reused, so both branches set the category, the subject, its gradient and the
// background; one left out would keep the look of the previous notice.
void UIFeature_Notification::ShowKind(const std::string& missionTid, eMissionCategory::e category) {
  const auto achievement = GameTable_Mission::Instance()->GetFirstAchievementDataByMissionTid(missionTid);
  if (achievement && achievement->isFieldBuff) {
    const auto character = GameTable_Actor::Instance()->FindPCActorDataByMissionTid(missionTid);
    if (character) {
      _category->SetKey(character->nameLocale);
    } else {
      // Clears the name that an earlier notice may have left.
      _category->SetText("");
    }
    _subject->SetKey("UI_SelectionList");
    _subject->SetGradient(_colorFieldGrad1, _colorFieldGrad2);
    _imgBg->SetSprite(_bgFieldGuide);
    return;
  }
  _category->SetKey(eMissionCategory::GetLocalizeString(category));
  _subject->SetKey("UI_Achieve");
  _subject->SetGradient(_colorAchieveGrad1, _colorAchieveGrad2);
  _imgBg->SetSprite(IsOfPass(category) ? _bgBattlepass : _bgAchieve);
}
