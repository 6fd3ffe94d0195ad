/*
 * Fills the friend section of the victory screen and handles its two buttons. `ShowFriendInfo`
 * prepares the card whose user `OnClickFriendRequest` later reads, so it has to run before that
 * button can be used. `FriendshipPointRefresh` draws the gauge both at the start and after a
 * reward has been claimed.
 */
#include "battle/modes/GameRule.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/social/UIList_UserInfo.h"

using namespace Drawing;

void UIPopup_GameResult_Victory::ShowFriendInfo(Ref<GameRule> rule) {
  // A template without the section, a missing rule and a battle without a friend all end as a null
  // `owner`, which hides the section and leaves its widgets untouched.
  const Ptr<UserData> owner = m_strikerRoot && rule ? rule->GetFriendData() : nullptr;
  SafeActive(m_strikerRoot, owner != nullptr);
  if (!owner) return;

  m_friendActor->Init(owner, true, true, false);
  m_friendActor_Name->SetText(owner->UserNickName());
  m_frinedActor_Level->SetText(Format("LV {0}", owner->UserLevel()));
  m_friendship_GetPoint->SetText(Format("+{0}", UserDataManager::Instance()->FriendPoint()));
  FriendshipPointRefresh();

  const bool isFriend =
      UserDataManager::MyUserData()->UserDataFriendAndRequest()->FriendDic().contains(owner->UniqueID());
  SafeActive(m_friend_Img, isFriend);
  SafeActive(m_friendRequest_Btn, !isFriend);
  // A request disables the button, so it is enabled afresh for each result shown.
  m_friendRequest_Btn->SetInteractable(true);
}

void UIPopup_GameResult_Victory::FriendshipPointRefresh() {
  const int points = UserDataManager::MyUserData()->GetCurrentFriendshipPoint();
  const int full = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_MAX_GAUGE_VALUE);
  // Without `full > 0`, a gauge size of 0 would make the reward claimable at 0 points. With 30 of
  // 100 points the bar stands at 0.3 and the button stays disabled.
  const bool canClaim = full > 0 && points >= full;
  m_friendship_NowPoint->SetText(Format("{0} / {1}", points, full));
  // The divisor is at least 1, which avoids a division by zero.
  m_firendship_Slider->SetFillAmount(static_cast<float>(points) / static_cast<float>(std::max(full, 1)));
  m_friendReward_Btn->SetInteractable(canClaim);
  SafeActive(m_shineEffect, canClaim);
}

void UIPopup_GameResult_Victory::OnClickFriendRequest() {
  const auto progress = New<FriendRequestProcessResult>();
  progress->friendRequested = true;
  // Disabled before the call goes out, so a second click cannot send the request twice.
  m_friendRequest_Btn->SetInteractable(false);
  UserDataManager::MyUserData()->RequestFriendRequest(
      m_friendActor->CurUserData()->UniqueID(),
      [](Ptr<ServerResponse_FriendRequest> reply, Ptr<FriendRequestProcessResult> result) {
        GameRule::OnResponseFriendRequest(reply, result);
      },
      progress);
}

void UIPopup_GameResult_Victory::OnClickFriendReward() {
  UserDataManager::MyUserData()->RequestUseFriendshipPoint(
      {GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_RANDOMBOX_FRIENDSHIP_REWARD_01)},
      {this, &UIPopup_GameResult_Victory::OnResponseFriendReply});
}

void UIPopup_GameResult_Victory::OnResponseFriendReply(Ptr<ServerResponse_RandomBox> pResponse) {
  // A missing or failed reply changes nothing on the screen, so the player can press the button
  // again.
  if (!pResponse || !pResponse->IsSuccess()) return;
  if (pResponse->rewards)
    Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete",
                                                                  true);
  // Runs even when the reply holds no rewards, since the gauge and the button must follow the
  // current points.
  FriendshipPointRefresh();
}
