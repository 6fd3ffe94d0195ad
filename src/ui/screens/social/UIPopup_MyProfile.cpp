/*
 * Shows the player's own profile: head character, account data, story progress, counts and ranks.
 * Refresh rewrites everything from the user data, both when the popup is enabled and after another
 * head character is picked. The ranks may not be loaded yet, so RefreshRank either draws them at
 * once or requests them and draws when the reply comes. Both ways end in OnRefreshRank, which
 * therefore has to cope with missing data.
 */
#include "ui/screens/social/UIPopup_MyProfile.h"

#include "engine/platform/Platform.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/social/ScenarioProgress.h"
#include "ui/screens/social/UIPopup_ChangeHeadChar.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_MyProfile)

namespace {

/// The profile's place in each character's per-screen offsets.
constexpr size_t kProfileEntry = 8;

// Fetched anew on each call, so no copy of the pointer is kept in the popup.
Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

std::string LeagueTierName(int score) {
  const Ptr<RankTierData> tier = GameTable_Rank::Instance()->GetTierData(GameConstants::GAME_AIPVP_RANKTID, score);
  return tier ? Localised(tier->tierName) : "-";
}

}  // namespace

void UIPopup_MyProfile::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _changeHeadChar, _currHeadCharImage, _currentHeadCharInfo, _user_Name, _user_UniqueID, _user_Level,
         _user_Exp, _user_ExpRatio, _user_ExpSlider, _prog_Scenario, _prog_RankTopRate, _prog_LeagueName,
         _prog_FriendCount, _prog_AchieveCount);
  // These may be absent from a layout, which is why Refresh tests _currentHeadChar before using
  // it.
  OPTIONAL_FIELDS(f, _changeHeadChar2, _currentHeadChar, m_userIDCopyBtn);
}

void UIPopup_MyProfile::OnAwake() {
  Qv::UIUtils::SafeAddClickEvent(_changeHeadChar, {this, &UIPopup_MyProfile::OnClickChangeHeadChar});
  Qv::UIUtils::SafeAddClickEvent(_changeHeadChar2, {this, &UIPopup_MyProfile::OnClickChangeHeadChar});
  Qv::UIUtils::SafeAddClickEvent(m_userIDCopyBtn, {this, &UIPopup_MyProfile::OnClick_UserUID});
}

void UIPopup_MyProfile::OnEnable() {
  Base::OnEnable();
  Refresh();
}

void UIPopup_MyProfile::Refresh() {
  const Ptr<FullUserData> me = Me();
  // Without a head character the picture parts are left as they are and the rest of the profile is
  // still filled.
  if (const Ptr<ServerData_Actor_Client>& head = me->HeadCharacter()) {
    if (_currentHeadChar) _currentHeadChar->Init(head);
    const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(head->charTid, false);
    // A character without a table row is drawn with no offset and at normal scale. Where a row
    // exists, both of its lists need at least nine entries, since the index is 8.
    _currentHeadCharInfo->Set(head, Vector2::Zero(),
                              row ? row->lobbySoloSpineAniOffset.at(kProfileEntry) : Vector2::Zero(),
                              row ? row->lobbySoloSpineAniOffsetScale.at(kProfileEntry) : Vector2::One());
    ShowSprite(_currHeadCharImage, row ? SpriteOf(row->illustData) : nullptr);
  }

  _user_Name->SetText(me->UserNickName());
  _user_UniqueID->SetText(Localised("Account_Text_Uesr_Number", me->UniqueID()));
  _user_Level->SetText(Localised("UI_Account") + " " + Localised("UI_Level", me->UserLevel()));
  const int64_t exp = me->UserExp();
  const int64_t threshold = GameTable_EnvVars::GetUserExpByUserLv(me->UserLevel());
  _user_Exp->SetText(Localised("Account_Text_Uesr_Exp", exp, threshold));
  const float ratio = me->UserExpRatio();
  _user_ExpSlider->SetFillAmount(ratio);
  // The ratio is a fraction for the slider and a percentage for the text: 0.25 fills a quarter and
  // is passed on as 25.
  _user_ExpRatio->SetText(Localised("Account_Text_Uesr_Exp_Percent", ratio * 100));

  const auto& stages = GameTable_Stage::Instance()->SerializedStages();
  // Stops at the smaller of the number of difficulties and the number of text fields, so neither
  // is overrun.
  for (int d = 0; d < std::min<int>(eDifficulty::Max, std::ssize(_prog_Scenario)); ++d) {
    const auto difficulty = static_cast<eDifficulty::e>(d);
    // Written first as the fallback; it remains when no stage of this difficulty is cleared.
    _prog_Scenario[d]->SetText(Localised("UI_NoneProgress"));
    // Searches from the last stage down and stops at the first cleared one. With stages 0, 1 and 4
    // cleared, stage 4 is shown, whatever the gap. The size is cast before subtracting, so an
    // empty table gives -1 and the loop is skipped.
    for (int i = static_cast<int>(stages.size()) - 1; i >= 0; --i) {
      if (!eGameClearRank::IsCleared(me->GetScenarioStageClearRank(difficulty, i))) continue;
      _prog_Scenario[d]->SetText(ScenarioProgress::Text(difficulty, *stages[i]));
      break;
    }
  }

  // The second number is the count of friends provided for at the player's level, so it can change
  // with the level.
  const int friends = static_cast<int>(me->UserDataFriendAndRequest()->FriendDic().size());
  _prog_FriendCount->SetText(
      Format("{0} / {1}", friends, GameTable_EnvVars::GetTotalProvideFriendCountByLv(me->UserLevel())));
  _prog_AchieveCount->SetText(Format("{0} / {1}", me->GetAchievementClearCount(),
                                     GameTable_Mission::Instance()->TableAchievementData().Count()));
  RefreshRank();
}

void UIPopup_MyProfile::RefreshRank() {
  const Ptr<FullUserData> me = Me();
  // Both ranks have to be present to skip the request, because one request serves both; an arena
  // rank of 0 counts as not loaded.
  const bool known = me->Challange_Arena() && me->Challange_Arena()->currentRank > 0 && me->Challange_AIArena() &&
                     me->Challange_AIArena()->myRecord;
  if (known) return OnRefreshRank();
  me->RequestPVPTotalRankInfo({this, &UIPopup_MyProfile::OnRefreshRank});
}

// Also runs as the reply to the request, so each record is checked again and a missing one is
// shown as a dash.
void UIPopup_MyProfile::OnRefreshRank() {
  const Ptr<FullUserData> me = Me();
  _prog_RankTopRate->SetText(me->Challange_Arena() ? me->Challange_Arena()->GetMyRankTextOnlyNumber() : "-");
  const auto& league = me->Challange_AIArena();
  _prog_LeagueName->SetText(league && league->myRecord ? LeagueTierName(league->myRecord->score) : "-");
}

void UIPopup_MyProfile::OnClickChangeHeadChar() {
  if (const auto change = Qv::Utils::OpenScreen<UIPopup_ChangeHeadChar>("UIPopup_ChangeHeadChar"))
    change->Init({this, &UIPopup_MyProfile::OnClickHeadChar});
}

// The character passed in is ignored: Refresh reads the head character from the user data, which
// remains the single source.
void UIPopup_MyProfile::OnClickHeadChar(Ptr<ServerData_Actor_Client>) { Refresh(); }

void UIPopup_MyProfile::OnClick_UserUID() {
  Platform::Get().SetClipboardText(_user_UniqueID->GetText());
  // Only a confirmation; the text is already on the clipboard if the bar does not open.
  if (const auto bar = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>()) bar->AutoCloseSet(Localised("UI_UserID_Copy"));
}
