/*
 * Draws star counts, either as a number on one star or as a row made from two pools of copies, one
 * for earned and one for blank stars. The row is filled from the character's grade, transcendence
 * and reinforcement, with optional previews that change only what is shown and not the record.
 * Single parts are moved to the end of the row as they are set, so the order of calls in Set
 * matters.
 */
#include "ui/widgets/status/StarViews.h"

#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/records/ActorRecords.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

constexpr float kShareOfParentHeight = 0.7f;

// The number of blank stars: a maximum grade of 6 at grade 4 gives 2. Without a character it is
// the whole row, worked out from the level cap, and a zero divisor gives none.
int MissingStars(const Ptr<ServerData_Actor>& actor) {
  if (actor)
    return GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor->charTid)->maxGrade - actor->grade;
  const int levelsPerStar = GameTable_EnvVars::GetVarInt(eGameEnvVar::ACTOR_STAR_PER_LV);
  return levelsPerStar == 0 ? 0 : GameTable_EnvVars::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL) / levelsPerStar;
}

// Hidden parts are moved as well, which keeps the relative order the same whatever is shown.
void PutLast(Qv::Utils::AnyObject part, bool shown) {
  SafeActive(part, shown);
  if (part.Get()) part.Get()->SetAsLastSibling();
}

}  // namespace

DEFINE_COMPONENT(UIElement_Star)

void UIElement_Star::Describe(Fields& f) { OPTIONAL_FIELDS(f, _star_Count, _star_Rect); }

void UIElement_Star::OnWake() {
  // The side comes from the parent's height, so without a parent the star keeps its template size.
  if (!_star_Rect || !_star_Rect->Parent()) return;
  const float side = kShareOfParentHeight * _star_Rect->Parent()->Height();
  _star_Rect->SetSize({side, side});
}

void UIElement_Star::SetStarCount(int nCount) { ShowText(_star_Count, std::to_string(nCount), nCount > 0); }

DEFINE_COMPONENT(UIElement_StarCountView)

void UIElement_StarCountView::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _starInstance, _glowStar, _blankInstance, _transIcon, _transDest, _glowTrans, _starArrayRoot,
                  _starDest, _reinforceDest);
}

void UIElement_StarCountView::Set(const Ptr<ServerData_Actor>& pActor, bool bStarOffset, bool bTransOffset,
                                  bool isReqStar) {
  const int trans = pActor ? pActor->trans + (bTransOffset ? 1 : 0) : 0;
  const int reinforce = pActor ? pActor->reinforce : 0;
  const bool previewsStar = bStarOffset && !isReqStar;
  SafeSetText(_starDest, pActor ? std::to_string(pActor->grade) : std::string());
  SafeSetText(_reinforceDest, pActor ? Format("+{0}", reinforce) : std::string());
  SafeSetImage(_transIcon, GameDefine::GetActorTransIcon(trans));
  SafeSetText(_transDest, std::to_string(trans));

  // Earned stars are drawn only before the first transcendence, counting a previewed one; after
  // that the icon and its number stand for them.
  ShowStars(_objectPool, _starInstance, pActor && trans == 0 ? pActor->grade : 0);
  PutLast(_glowStar, previewsStar);
  // The previewed star takes the place of one blank, so the row keeps its length: 4 earned, 1
  // glowing and 1 blank out of 6.
  ShowStars(_objectPool_blank, _blankInstance, MissingStars(pActor) - (previewsStar ? 1 : 0));
  PutLast(_transIcon, trans != 0);
  PutLast(_glowTrans, bTransOffset);
  PutLast(_reinforceDest, reinforce != 0);
}

void UIElement_StarCountView::ShowStars(Qv::LocalObjectPool<Image>& pool, Ref<Image> instance, int count) {
  if (!instance || !_starArrayRoot) return;
  pool.Init(instance, _starArrayRoot);
  pool.ChangeObjectCount(count);
}
