// Actions that stage the battle screen: the groups of the HUD, the fade, the mission, the escort and the tutorial.

#include "battle/actors/EventManager.h"
#include "battle/scripting/actions/Action.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/enums/TutorialEnums.h"
#include "ui/hud/panels/UIFeature_InGameMissionDest.h"
#include "ui/hud/panels/UIFeature_Minimap.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/stage/story/UIPopup_MissionPresent.h"

namespace {

/// Shows or hides a group of the HUD. Unless told to do so at once, the controller fades it.
template <eTriggerAction::e Kind, bool GameControllerSets::*IsShown, void (GameController::*SetAlpha)(float)>
class HudGroupAction : public InstantAction<Kind> {
  // The base class depends on `Kind`, so its members are not found by their bare names. That is
  // why `this->` and the full type names stand here, unlike in the actions that are not templates.
  const Ptr<TriggerParam> _atOnce = this->InitParam(eTriggerParam::BOOL, "atOnce");
  const Ptr<TriggerParam> _shown = this->InitParam(eTriggerParam::BOOL, "shown");
  void Run() override {
    // Stored even when there is no controller yet, so the choice is not lost.
    GameController::Sets().*IsShown = _shown->GetBool();
    const Ref<GameController> controller = GameController::Instanced();
    // Only the jump needs a controller: with `atOnce` the alpha becomes 1 or 0 right now. It has
    // to agree with the switch set above, or the controller would fade the group back again.
    if (controller && _atOnce->GetBool()) ((*controller).*SetAlpha)(_shown->GetBool() ? 1 : 0);
  }
};

using TriggerAction_System_UI_Auto =
    HudGroupAction<eTriggerAction::SYSTEM_UI_AUTO, &GameControllerSets::ShowUI_Auto, &GameController::SetUIAlpha_Auto>;
using TriggerAction_System_UI_CharInfo =
    HudGroupAction<eTriggerAction::SYSTEM_UI_CHARINFO, &GameControllerSets::ShowUI_CharInfo,
                   &GameController::SetUIAlpha_CharInfo>;
using TriggerAction_System_UI_SkillLayout =
    HudGroupAction<eTriggerAction::SYSTEM_UI_SKILLLAYOUT, &GameControllerSets::ShowUI_SkillLayout,
                   &GameController::SetUIAlpha_SkillLayout>;
using TriggerAction_System_UI_DashLayout =
    HudGroupAction<eTriggerAction::SYSTEM_UI_DASHLAYOUT, &GameControllerSets::ShowUI_DashLayout,
                   &GameController::SetUIAlpha_DashLayout>;
using TriggerAction_System_UI_ControlPanel =
    HudGroupAction<eTriggerAction::SYSTEM_UI_CONTROLPANEL, &GameControllerSets::ShowUI_ControlPanel,
                   &GameController::SetUIAlpha_ControlPanel>;

class TriggerAction_System_Screen_Fade : public Action<eTriggerAction::SYSTEM_SCREEN_FADE> {
  Param _seconds = InitParam(FLOAT, "seconds");
  Param _fadeIn = InitParam(BOOL, "fadeIn");
  Routine Set() override {
    Qv::QvGlobalUI::Instance()->MaskFade(_fadeIn->GetBool(), _seconds->GetFloat(), true);
    // Lasts as long as the fade, so the next action starts when the fade is over. Real seconds
    // keep a slowed battle from stretching the wait.
    co_await RealSeconds(_seconds->GetFloat());
  }
};

class TriggerAction_Game_MinimapChange : public InstantAction<eTriggerAction::GAME_MINIMAPCHANGE> {
  Param _picture = InitParam(SPRITE, "picture");
  void Run() override { UIFeature_Minimap::SetMinimapImage(_picture->GetSprite()); }
};

/// Only shows or hides the mark that tells the player not to attack.
class TriggerAction_Game_AttackEnable : public InstantAction<eTriggerAction::GAME_UNABLEATTACK> {
  Param _marked = InitParam(BOOL, "marked");
  void Run() override {
    // Without a controller the request is dropped and not remembered, unlike the HUD switches,
    // which are kept in the controller's settings.
    if (const auto controller = GameController::Instanced()) controller->SetNoAttack(_marked->GetBool());
  }
};

class Triggeraction_Game_EsscortSetTarget : public InstantAction<eTriggerAction::GAME_ESSCORT_TARGETSET> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  void Run() override {
    // A variable that holds no actor passes null, which has the same effect as the release action.
    if (const auto controller = GameController::Instanced()) controller->SetEscortTarget(_actor->GetActorInGVar());
  }
};

class Triggeraction_Game_EsscortRelease : public InstantAction<eTriggerAction::GAME_ESSCORT_RELEASE> {
  void Run() override {
    // There is a single escort target, so the release needs no actor and clears whichever one was
    // set.
    if (const auto controller = GameController::Instanced()) controller->SetEscortTarget(nullptr);
  }
};

class TriggerAction_Game_InGameMission_Add : public InstantAction<eTriggerAction::GAME_INGAMEMISSION_ADD> {
  Param _subject = InitParam(LOCALSTRING, "subject");
  void Run() override {
    // The popup opens first and gets its text afterwards. If none could be opened, the script goes
    // on without a banner.
    if (const auto banner = Qv::QvUIManager::OpenPopup<UIPopup_MissionPresent>()) banner->Init(_subject->GetString());
  }
};

class TriggerAction_Game_InGameMission_SetDesc : public InstantAction<eTriggerAction::GAME_INGAMEMISSION_SETDESC> {
  Param _text = InitParam(LOCALSTRING, "text");
  // These are the variables themselves and not their numbers, so the panel can read them again
  // after they change. Either may be missing, and then null is passed on.
  Param _first = InitParam(GVAR_INT, "first");
  Param _second = InitParam(GVAR_INT, "second");
  void Run() override {
    // The panel exists only while it is part of the screen. A text sent before that is not kept
    // for later, so the step has to run once the panel is there.
    if (const auto panel = UIFeature_InGameMissionDest::Instanced())
      panel->SetInGameMissionDesc(_text->GetString(), _first->GetGVar(), _second->GetGVar());
  }
};

class TriggerAction_Game_InGameMission_SetTimer : public InstantAction<eTriggerAction::GAME_INGAMEMISSION_SETTIMER> {
  void Run() override {
    // The action has no parameters and sends no time along, so the panel has to get the time from
    // elsewhere.
    if (const auto panel = UIFeature_InGameMissionDest::Instanced()) panel->SetInGameMissionStopWatch();
  }
};

class TriggerAction_Game_InGameMission_ClearDesc : public InstantAction<eTriggerAction::GAME_INGAMEMISSION_CLEARDESC> {
  void Run() override {
    if (const auto panel = UIFeature_InGameMissionDest::Instanced()) panel->ClearInGameMissionDesc();
  }
};

class TriggerAction_System_Tutorial_TextShow : public InstantAction<eTriggerAction::SYSTEM_TUTORIAL_TEXT_SHOW> {
  Param _text = InitParam(LOCALSTRING, "text");
  // Showing and hiding use the same event, so a new text simply follows the old one and no hide is
  // needed in between.
  void Run() override { EventManager::TutorialTrigger.onTutorialTextChanged(_text->GetString()); }
};

class TriggerAction_System_Tutorial_TextHide : public InstantAction<eTriggerAction::SYSTEM_TUTORIAL_TEXT_HIDE> {
  // An absent value, and not an empty string, means that there is no text. Listeners can therefore
  // tell a hide from a show whose text happens to be empty.
  void Run() override { EventManager::TutorialTrigger.onTutorialTextChanged(std::nullopt); }
};

class TriggerAction_Tutorial_Condition : public Action<eTriggerAction::TUTORIAL_CONDITION> {
  Param _condition = InitParam(ENUM_TUTORIAL_CONDITION, "condition");
  Routine Set() override {
    // Filed under the in-game category, which is fixed here. The level chooses only the condition.
    TutorialManager::AddCondition(_condition->GetEnum(eTutorialCondition::None),
                                  TutorialManager::eTutorialConditionCategory::InGame);
    // Gives the new condition one frame before the script goes on. It does not wait for the player
    // to fulfil it, so actions that follow run while the condition may still be open.
    co_await NextFrame();
  }
};

// The first five entries are instances of one template. A further HUD group needs only an alias
// with its own kind, switch and alpha setter, and a place in this list.
const ActionCatalogue::Family<
    TriggerAction_System_UI_Auto, TriggerAction_System_UI_CharInfo, TriggerAction_System_UI_SkillLayout,
    TriggerAction_System_UI_DashLayout, TriggerAction_System_UI_ControlPanel, TriggerAction_System_Screen_Fade,
    TriggerAction_Game_MinimapChange, TriggerAction_Game_AttackEnable, Triggeraction_Game_EsscortSetTarget,
    Triggeraction_Game_EsscortRelease, TriggerAction_Game_InGameMission_Add, TriggerAction_Game_InGameMission_SetDesc,
    TriggerAction_Game_InGameMission_SetTimer, TriggerAction_Game_InGameMission_ClearDesc,
    TriggerAction_System_Tutorial_TextShow, TriggerAction_System_Tutorial_TextHide, TriggerAction_Tutorial_Condition>
    kFamily;

}  // namespace
