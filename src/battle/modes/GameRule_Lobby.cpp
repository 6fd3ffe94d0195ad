#include "battle/modes/GameRule_Lobby.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(GameRule_Lobby)

void GameRule_Lobby::OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) {
  NOT_YET_BUILT();
  pOnComplete(true);
}
