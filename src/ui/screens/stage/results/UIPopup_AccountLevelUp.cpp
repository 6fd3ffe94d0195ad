/*
 * Builds the popup for a new account level: the gains in three allowances, one line on newly
 * opened content, and an attribution event at certain levels. Init drives it all, comparing the
 * level in the user data with the previous level it is given, so the user data must already hold
 * the new level. OpenedContentText and ReportMilestone look at the new level alone.
 */
#include "ui/screens/stage/results/UIPopup_AccountLevelUp.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/attribution/Attribution.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_AccountLevelUp)

namespace {

/// Of several that open at one level, the last is announced.
constexpr std::pair<eGameEnvVar::e, const char*> kUnlocks[] = {
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_WEEKLY, "Account_Text_Open_DailyDungeon"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_CHALLENGE, "Account_Text_Open_HuntMode"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_PVP, "Account_Text_Open_PvP"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP, "Account_Text_Open_League"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON, "Account_Text_Open_Sub_Weapon_Slot"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES, "Account_Text_Open_Gloves_Slot"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC, "Account_Text_Open_Acc_Slot"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING, "Account_Text_Open_Training"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA, "Account_Text_Open_DNA"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE, "Account_Text_Open_Rune"},
    {eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR, "Account_Text_Open_Decom_Character"},
};

/// The levels of "progression_1", "progression_2" and so on.
constexpr int kMilestones[] = {5, 10, 15, 16, 18, 20, 21, 30};

// Empty when nothing opens at this level. A raid stage takes precedence over the entries of
// kUnlocks, because it is looked up after them and overwrites the text.
std::string OpenedContentText(int level) {
  std::string text;
  // There is no early exit, so a later entry replaces an earlier match; the order of kUnlocks is
  // therefore the order of precedence.
  for (const auto& [variable, key] : kUnlocks)
    if (GameTable_EnvVars::GetVarInt(variable) == level) text = Localised(key);
  if (!GameTable_EnvVars::GetVarBool(eGameEnvVar::RAID_UNLOCK)) return text;

  const auto& stages = GameTable_Stage::Instance()->RaidModeStages();
  for (const std::string& raid : GameTable_Raid::Instance()->RaidTidList()) {
    const auto levels = GameTable_Raid::Instance()->GetByRaidTid(raid);
    const auto opened = std::ranges::find_if(levels, [&](const auto& l) { return l->accountLevelLimit == level; });
    if (opened == levels.end()) continue;
    // The position within the raid's levels is also the position in RaidModeStages: a match on the
    // third level gives 2 and names stages.at(2). The two lists must keep the same order. With
    // several raids, the last match stays.
    text = Localised("Raid_AccountText_OpenStage", Localised(stages.at(opened - levels.begin())->stageName));
  }
  return text;
}

// The event's number is the position in kMilestones plus one: level 15 sits at position 2 and
// sends "progression_3", while level 17 is not listed and sends nothing. Inserting a level in the
// middle would renumber the events after it.
void ReportMilestone(int level) {
  const auto milestone = std::ranges::find(kMilestones, level);
  if (milestone == std::end(kMilestones)) return;
  const std::string name = Format("progression_{0}", milestone - kMilestones + 1);
  Attribution::SendEvent(name, {});
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, Format("[{0}] Success", name));
}

}  // namespace

void UIPopup_AccountLevelUp::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _currentLevel, _info_Food, _info_Friend, _info_ItemInven, _info_OpenedContent);
  FIELDS(f, _info_Food_Root, _info_Friend_Root, _info_ItemInven_Root);
}

void UIPopup_AccountLevelUp::Init(int nPrevLevel) {
  const int level = UserDataManager::MyUserData()->UserLevel();
  _currentLevel->SetText(Localised("UI_Level", level));

  const auto showGain = [&](Ref<SceneObject> root, Ref<Text> label, int (*totalAt)(int)) {
    // The totals are cumulative, so their difference covers several levels gained at once: 120 now
    // against 100 before shows 20. Without a gain the whole row is hidden.
    const int gain = totalAt(level) - totalAt(nPrevLevel);
    root->SetActive(gain > 0);
    label->SetText(Localised("Account_Text_Increase", gain));
  };
  showGain(_info_Food_Root, _info_Food, GameTable_EnvVars::GetTotalProvideFoodCountByLv);
  showGain(_info_Friend_Root, _info_Friend, GameTable_EnvVars::GetTotalProvideFriendCountByLv);
  showGain(_info_ItemInven_Root, _info_ItemInven, GameTable_EnvVars::GetTotalProvideInvenCountByLv);

  const std::string opened = OpenedContentText(level);
  // The label is hidden rather than left blank when nothing opened.
  ShowText(_info_OpenedContent, opened, !opened.empty());
  ReportMilestone(level);
}
