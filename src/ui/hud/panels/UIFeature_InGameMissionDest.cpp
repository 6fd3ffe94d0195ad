/*
 * Builds one text from a localised sentence, filled with up to two level variables, and from the
 * level's stop watch. The setters store their part and then call Refresh, which rebuilds the whole
 * text from the stored state; a changed variable or another second on the watch ends in the same
 * place. BeginCall runs first in each setter and decides whether the earlier parts are kept or
 * dropped.
 */
#include "ui/hud/panels/UIFeature_InGameMissionDest.h"

#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/ObjectManager.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "net/NetworkManager.h"

DEFINE_COMPONENT(UIFeature_InGameMissionDest)

void UIFeature_InGameMissionDest::Describe(Fields& f) { FIELDS(f, _dest, m_mark); }

void UIFeature_InGameMissionDest::SetInGameMissionDesc(std::string szLocalstring, Ptr<GameLevelGVar> pVarA,
                                                       Ptr<GameLevelGVar> pVarB) {
  BeginCall();
  _localstring = std::move(szLocalstring);
  _levelGVarA = std::move(pVarA);
  _levelGVarB = std::move(pVarB);
  for (const auto& variable : {_levelGVarA, _levelGVarB}) {
    if (variable) variable->onGVarValueChanged.Add(this, [this](Ptr<GameLevelGVar>) { Refresh(); });
  }
  Refresh();
}

void UIFeature_InGameMissionDest::SetInGameMissionStopWatch() {
  BeginCall();
  _showStopWatch = true;
  Refresh();
}

void UIFeature_InGameMissionDest::ClearInGameMissionDesc() {
  Release();
  Refresh();
}

void UIFeature_InGameMissionDest::BeginCall() {
  constexpr int64_t kSameStepMs = 500;
  const int64_t now = NetworkManager::GetLocalTimeMillis();
  // The time moves on with each call, so the half second counts from the latest one: calls at 0,
  // 400 and 800 ms add up, while the next at 1301 ms starts afresh.
  if (now > std::exchange(_lastSetTime, now) + kSameStepMs) Release();
}

void UIFeature_InGameMissionDest::Release() {
  // The members are emptied while the list is made, and the handlers come off so that a variable
  // let go here no longer refreshes the line.
  for (const auto& variable : {std::exchange(_levelGVarA, nullptr), std::exchange(_levelGVarB, nullptr)}) {
    if (variable) variable->onGVarValueChanged.RemoveAll(this);
  }
  _localstring.clear();
  _showStopWatch = false;
}

std::optional<int> UIFeature_InGameMissionDest::StopWatchSeconds() const {
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (!_showStopWatch || !world || !world->CreatedLevel() || !world->CreatedLevel()->LevelStopWatchRunning())
    return std::nullopt;
  return Math::ToInt(world->CreatedLevel()->LevelStopWatchTime());
}

// Every frame rather than every step: a stop watch that runs out as the game pauses leaves the line all the same.
void UIFeature_InGameMissionDest::OnFrame() {
  // An empty value differs from any number and equals another empty one, so the text is rebuilt
  // when the watch starts, ends or reaches another whole second, not in every frame.
  if (StopWatchSeconds() != _shownSeconds) Refresh();
}

void UIFeature_InGameMissionDest::Refresh() {
  const auto valueOf = [](const Ptr<GameLevelGVar>& variable) { return variable ? variable->GetString() : ""; };
  std::string text;
  if (!_localstring.empty())
    text = Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring(_localstring), valueOf(_levelGVarA),
                               valueOf(_levelGVarB));
  // Stored on every path through here, since OnFrame compares against it.
  _shownSeconds = StopWatchSeconds();
  if (_shownSeconds) text += (text.empty() ? "" : "\n") + Qv::TimeUtils::FormatTimeToText(*_shownSeconds, false);
  _dest->SetText(text);
  m_mark->SetEnabled(!text.empty());
}
