/*
 * Keeps the bar over one actor in step with it by polling: each frame the icon rows, the fills and
 * the wish to be seen are read from the actor, and a fill is written only when it has changed.
 * SetTargetActor binds the bar and disabling unbinds it, so a bar that is used again needs its
 * actor set again after it is enabled. Visibility runs through SetShow, which fades the canvas
 * group. Bars share just one thing, a count that spreads the resizing of debuff rows over several
 * frames.
 */
#include "ui/hud/UIElement_GameActorInfo.h"

#include <bit>

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"

using namespace Qv::UIUtils;

DEFINE_COMPONENT(UIElement_GameActorInfo)

namespace {

constexpr float kFadeSpeed = 2;

bool SaverHidesUI() { return GameSystem_ScreenProtector::Hides(ProtectType::UI); }

/// Draws one icon. A row that has just grown keeps its new places empty until their turn.
void DrawNextIcon(AbilityIconFeed& feed, Qv::LocalObjectPool<Image>& row) {
  // While the row's size lags behind the feed, nothing is taken, so an icon is not used up on a
  // place that is not active yet. A row that gains five icons at once fills over five frames.
  if (!feed.HasUndrawn() || row.ActivatedCount() != feed.Count()) return;
  const int place = feed.TakeNext();
  row.Item(place)->SetSprite(feed.At(place).GetSprite());
}

}  // namespace

void UIElement_GameActorInfo::Describe(Fields& f) {
  FIELDS(f, _root, _worldPosUI, _destroyWithActor, _useHeadPivot, _alwaysShowGage);
  OPTIONAL_FIELDS(f, _actorHP, _actorHP_Img, _actorShield_Img, _actorIcon, _actorLevelDesc, _actorElement,
                  _canvasGroup);
  OPTIONAL_FIELDS(f, _buffList_Instance, _buffList_Root, _debuffList_Instance, _debuffList_Root);
}

void UIElement_GameActorInfo::OnWake() { InitRows(); }

// Can run twice on one bar, first from KeepIcons and later from OnWake, so initialising a row has
// to stand being repeated.
void UIElement_GameActorInfo::InitRows() {
  _buffObjectPool.Init(_buffList_Instance, _buffList_Root);
  _debuffObjectPool.Init(_debuffList_Instance, _debuffList_Root);
}

void UIElement_GameActorInfo::KeepIcons(int count) {
  // A pooled bar has not woken yet.
  InitRows();
  // Growing the row and shrinking it back leaves the extra icons in the pool: with a count of 6
  // and 2 shown, it goes to 6 and returns to 2. The number shown has to be read before the growth.
  const auto keep = [count](Qv::LocalObjectPool<Image>& row) {
    if (static_cast<int>(row.ObjectPoolList().size()) >= count) return;
    const int shown = row.ActivatedCount();
    row.ChangeObjectCount(count);
    row.ChangeObjectCount(shown);
  };
  if (_buffList_Instance && _buffList_Root) keep(_buffObjectPool);
  if (_debuffList_Instance && _debuffList_Root) keep(_debuffObjectPool);
}

void UIElement_GameActorInfo::SetTargetActor(Ref<GameActor> pActor) {
  if (_targetActor) {
    // Must come before the new actor is stored, since the destroy handler is removed through the
    // old reference.
    ForgetTarget();
    _worldPosUI->Init(Ref<SceneObject>(), _root);
    SafeSetText(_actorLevelDesc, "");
    SafeSetImage(_actorElement, nullptr);
  }
  _targetActor = pActor;
  if (!pActor) return;

  if (_destroyWithActor) pActor->onDestroy.AddUnique(this, &UIElement_GameActorInfo::OnActorDestroy);
  // Without the pivot, whether unwanted or not found, the bar follows the actor's own object.
  const Ref<SceneObject> head = _useHeadPivot ? pActor->FindDummyObject("HP_PIVOT") : nullptr;
  _worldPosUI->Init(head ? head : pActor->Object(), _root);

  // Painting a portrait is costly, so it is only asked for where it shows.
  if (_actorIcon) _actorIcon->SetSprite(pActor->GetTableData()->iconData->LoadedSprite());
  SafeSetText(_actorLevelDesc, Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring("Cmn_Char_Stat_Lv"),
                                                   int{pActor->ActorDatas()->Level()}));
  SafeSetImage(_actorElement, GameDefine::GetActorElementIcon(pActor->ActorElementType()));
}

void UIElement_GameActorInfo::ForgetTarget() {
  if (_targetActor) _targetActor->onDestroy.RemoveAll(this);
  _targetActor = nullptr;
  // An empty value equals no fill, so the next actor's gauges are written even if they match the
  // last one's.
  _shownHP.reset();
  _shownShield.reset();
  _buffs.Reset();
  _debuffs.Reset();
}

void UIElement_GameActorInfo::OnActorDestroy(Ref<Qv::QvEntity>) { Qv::Utils::SafeDestroy(this); }

void UIElement_GameActorInfo::SetAlwaysShowGage(bool always) {
  _alwaysShowGage = always;
  InitAlpha();
}

void UIElement_GameActorInfo::InitAlpha() {
  // A bar from the pool must not remember that it was shown, or it would never fade in again.
  isShow.reset();
  SafeSetCanvasAlpha(_canvasGroup, _alwaysShowGage && !SaverHidesUI() ? 1 : 0);
}

bool UIElement_GameActorInfo::IsShow() const {
  return _targetActor && !_targetActor->IsDead() && _targetActor->Object()->IsActiveInHierarchy();
}

// Called every frame by RefreshGauges, so only a changed wish starts a fade. The running one is
// stopped first, or two routines would pull the alpha in opposite directions.
void UIElement_GameActorInfo::SetShow(bool show) {
  if (!_canvasGroup || isShow == show) return;
  isShow = show;
  _fade.Stop();
  _fade = StartRoutine(Fade(show));
}

// Starts from the present alpha, so a bar turned back at 0.6 fades out from there.
Routine UIElement_GameActorInfo::Fade(bool show) {
  const float goal = show ? 1 : 0;
  while (_canvasGroup->Alpha() != goal) {
    const float alpha = Math::MoveTowards(_canvasGroup->Alpha(), goal, kFadeSpeed * Qv::TimeUtils::GameTime());
    // While the screen protector hides the UI, a fade in is held at 0 and keeps looping, then
    // rises once that ends.
    _canvasGroup->SetAlpha(SaverHidesUI() ? 0 : alpha);
    co_await EndOfFrame();
  }
}

void UIElement_GameActorInfo::OnFrame() {
  if (!_targetActor) return _buffObjectPool.ChangeObjectCount(0);
  RefreshIcons();
  RefreshGauges();
}

void UIElement_GameActorInfo::RefreshIcons() {
  const ActorData& data = *_targetActor->ActorDatas();
  if (_buffList_Instance && _buffList_Root) {
    _buffs.Update(data.GetListWithBuffIcons(_buffs.Ticket()), _targetActor->LimitAbilityBuffIconList());
    if (_buffObjectPool.ActivatedCount() != _buffs.Count()) _buffObjectPool.ChangeObjectCount(_buffs.Count());
    DrawNextIcon(_buffs, _buffObjectPool);
  }
  if (_debuffList_Instance && _debuffList_Root) {
    _debuffs.Update(data.GetListWithDebuffIcons(_debuffs.Ticket()), _targetActor->LimitAbilityDebuffIconList());
    // The turn is asked for last, so rows that already fit use up none of the frame's share. A
    // refused row still differs in size and asks again next frame.
    if (_debuffObjectPool.ActivatedCount() != _debuffs.Count() && TakeResizeTurn())
      _debuffObjectPool.ChangeObjectCount(_debuffs.Count());
    DrawNextIcon(_debuffs, _debuffObjectPool);
  }
}

bool UIElement_GameActorInfo::TakeResizeTurn() {
  // The first call in a new frame finds an older frame number and restarts the count; later calls
  // in that frame find their own number and add to it.
  if (std::exchange(_nStaticSeqNum, Time::FrameCount()) != Time::FrameCount()) _nImageUpdateCount = 0;
  return ++_nImageUpdateCount <= GameDefine::GAME_ACTOR_INFO_ICON_UPDATE_COUNT_PER_FRAME;
}

void UIElement_GameActorInfo::RefreshGauges() {
  // Compared bit for bit, so that a sign or a NaN that the gauges would see is never skipped.
  const auto changed = [](std::optional<uint32_t>& shown, float value) {
    return std::exchange(shown, std::bit_cast<uint32_t>(value)) != std::bit_cast<uint32_t>(value);
  };
  if (_actorHP || _actorHP_Img) {
    const float ratio = _targetActor->GetStat_HPRatio();
    if (changed(_shownHP, ratio)) {
      SafeSetSlider(_actorHP, ratio);
      SafeSetImageFill(_actorHP_Img, ratio);
    }
    // At a ratio of 0.4 the bar shows, at 1 it hides unless it is always shown. This runs even
    // when the ratio is unchanged, because the actor can die or leave the field meanwhile.
    SetShow(IsShow() && (_alwaysShowGage || (ratio > 0 && ratio < 1)));
  }
  // Measured against current hit points, not the maximum: a shield of 50 over 200 fills 0.25, and
  // over 100 it fills 0.5, so losing health alone moves it.
  const float shield = _targetActor->ShieldValue() / _targetActor->GetStat_CurHP();
  if (changed(_shownShield, shield)) SafeSetImageFill(_actorShield_Img, shield);
}
