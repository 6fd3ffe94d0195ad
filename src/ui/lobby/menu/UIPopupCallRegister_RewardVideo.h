#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerResponse_RewardVideo;

/// Offers money for watching a video: on weekends, a few times, with a cooldown between two views.
class UIPopupCallRegister_RewardVideo : public Component {
  COMPONENT(UIPopupCallRegister_RewardVideo, Component)

  void OnPopupOpen();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Draw();
  void ShowVideo();
  void Claim();
  void OnResponseReward(Ptr<ServerResponse_RewardVideo> reply);

  Ref<SceneObject> m_root, _img_On, _img_Off, _eff_On, _mask;
  Ref<Text> _text_CoolTime, _text_Count;
  Ref<Button> _btn_RewardVideo;

  // Decided once for each visit to the lobby.
  bool _bIsWeekend = false;
  eCostType::e m_eRewardType = eCostType::DEFAULT;
  int m_nFinalValue = 0;

  // What the button shows.
  int nWatchedCount = -1;
  int64_t _coolTime = -1;
};
