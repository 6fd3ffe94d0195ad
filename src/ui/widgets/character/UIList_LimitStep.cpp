/*
 * Shows one step of a character's limit growth. Init stores the character and step, calls Refresh
 * to reset the widget, and then fills in the texts and removes what the reached limit has opened,
 * so Refresh alone leaves the reset look. SelectEffect moves the highlight's alpha by one
 * increment per call and needs repeated calls to pulse, while NextLevelEffect is a coroutine that
 * drains the cover by itself.
 */
#include "ui/widgets/character/UIList_LimitStep.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_LimitStep)

void UIList_LimitStep::Describe(Fields& f) {
  FIELDS(f, _duration, _selectEffSpeed, _smoothness);
  OPTIONAL_FIELDS(f, m_limitName, m_limitDesc, m_apply, m_cover, m_levelImg, m_levelUpPossibleEffect, m_levelUpEffect,
                  _selectImg);
}

// Zero also covers a missing character, piece or stack.
int UIList_LimitStep::PiecesOwned() const {
  if (!_pActor) return 0;
  const auto piece = GameTable_Item::Instance()->FindCharacterPiece(_pActor->charTid);
  const auto stack = piece ? UserDataManager::MyUserData()->GetCharacterPieceState(piece->TId()) : nullptr;
  return stack ? static_cast<int>(stack->stackCount) : 0;
}

void UIList_LimitStep::Refresh() {
  SafeSetText(m_limitName, "");
  SafeSetText(m_limitDesc, "");
  SafeActive(m_apply, true);
  SafeActive(m_cover, true);
  SafeSetImageFill(m_cover, 1);
  SafeActive(m_levelUpEffect, false);
  SafeActive(m_levelUpPossibleEffect,
             PiecesOwned() >= GameTable_Limit::Instance()->GetLimitBreakReqPieceCount(_step + 1));
}

void UIList_LimitStep::Init(Ptr<ServerData_Actor> pActor, Ptr<LimitListData> pData, int nStep) {
  _pActor = std::move(pActor);
  _step = nStep;
  Refresh();
  SafeSetImage(m_levelImg, GameDefine::GetNumberImage(nStep));
  if (pData) {
    SafeSetText(m_limitName, Localised(pData->localName));
    SafeSetText(m_limitDesc, Localised(pData->localDesc));
  }
  // With a limit of 2, step 2 loses both m_apply and the cover, step 3 loses only the cover, and
  // step 4 keeps both.
  const int reached = _pActor ? _pActor->limit : 0;
  if (reached >= nStep) SafeActive(m_apply, false);
  if (reached >= nStep - 1) SafeActive(m_cover, false);
}

void UIList_LimitStep::SelectEffect() {
  if (!_selectImg || !_pActor) return;
  const bool isNext = _step == _pActor->limit + 1;
  SafeActive(_selectImg, isNext);
  if (!isNext) return;
  const float alpha = _selectImg->GetColor().a;
  // Between 0.1 and 0.9 the direction is kept from the previous call, which makes the alpha swing
  // back and forth.
  if (alpha < 0.1f) isalphaUp = true;
  if (alpha > 0.9f) isalphaUp = false;
  AlphaChange(_selectImg, isalphaUp ? _selectEffSpeed : -_selectEffSpeed);
}

void UIList_LimitStep::AlphaChange(Ref<Image> pImage, float fAmount) {
  if (!pImage) return;
  Color colour = pImage->GetColor();
  colour.a += fAmount;
  pImage->SetColor(colour);
}

void UIList_LimitStep::LevelUpEffect() { SafeActive(m_levelUpEffect, true); }

Routine UIList_LimitStep::NextLevelEffect() {
  constexpr float kDelay = 0.3f;
  constexpr float kTick = 0.033f;
  SafeActive(m_cover, true);
  co_await Seconds(kDelay);
  float progress = 0;
  while (progress <= 1) {
    SafeSetImageFill(m_cover, 1 - progress);
    // With a _duration of 0.66, each tick adds 0.05, so the drain takes about twenty ticks.
    progress += kTick / _duration;
    co_await Seconds(kTick);
  }
  // The last fill drawn in the loop can be slightly above zero, so the end value is set exactly.
  SafeSetImageFill(m_cover, 0);
  SafeActive(m_cover, false);
}
