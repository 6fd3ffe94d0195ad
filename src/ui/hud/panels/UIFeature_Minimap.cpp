/*
 * Gives each created actor a pointer and turns world positions into places on the picture in every
 * frame. The global create and destroy events add and remove entries; a pointer let go waits in a
 * pool for the next actor, and those made ahead step in when the pool is empty. A change of scene
 * loads the level's picture and the corners of the mapped area, on which all placing rests.
 */
#include "ui/hud/panels/UIFeature_Minimap.h"

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/ScenePrecache.h"
#include "battle/world/scenery/GameLevelContainer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/tween/TweenComponents.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"

using Qv::Utils::SafeActive;

DEFINE_COMPONENT(UIElement_MinimapPointer)
DEFINE_COMPONENT(UIFeature_Minimap)

namespace {

// Null while there is no ObjectManager or no created level, so callers check the result.
Ptr<GameLevel> LoadedLevel() {
  return ObjectManager::Instanced() ? ObjectManager::Instanced()->CreatedLevel() : nullptr;
}

}  // namespace

// UIElement_MinimapPointer

void UIElement_MinimapPointer::Describe(Fields& f) {
  FIELDS(f, _pointer_Default, _pointer_Player, _pointer_Boss, _tweenColor);
}

void UIElement_MinimapPointer::OnWake() { _rect = GetComponent<RectTransform>(); }

Ref<RectTransform> UIElement_MinimapPointer::Root() const { return _rect; }

bool UIElement_MinimapPointer::RotationByDirection() const { return _pointer_Player->IsActiveAndEnabled(); }

// Runs again each time a pooled pointer gets a new actor, so it sets all three images, on or off,
// and leaves exactly one showing. Membership in the squad comes before the test for a boss.
void UIElement_MinimapPointer::SetActor(Ref<GameActor> pActor) {
  const bool inSquad = pActor->GetCreatedActorType() == eActorType::PC;
  _inSquad = inSquad;
  SafeActive(_pointer_Player, inSquad);
  SafeActive(_pointer_Boss, !inSquad && pActor->IsBossENPC());
  SafeActive(_pointer_Default, !inSquad && !pActor->IsBossENPC());
  if (const auto character = inSquad ? pActor->GetTableData().As<ActorTableData_PC>() : nullptr)
    _pointer_Player->SetSprite(character->charFaceIcon->LoadedSprite());
}

// Moves the faces to the end of their siblings in each step, which keeps them drawn over pointers
// that were added or moved there later.
void UIElement_MinimapPointer::OnFixedStep() {
  if (_inSquad && RotationByDirection()) Object()->SetAsLastSibling();
}

// UIFeature_Minimap

void UIFeature_Minimap::Describe(Fields& f) {
  FIELDS(f, _root, _minimapImage, _pointersRoot, _instance_MinimapObject, _minimapObjOffset, _indicator_Region,
         _indicator_Arrow);
  FIELDS(f, _objectColor_None_Color_1, _objectColor_None_Color_2, _objectColor_Player_Color_1,
         _objectColor_Player_Color_2, _objectColor_ENPC_Color_1, _objectColor_ENPC_Color_2, _pivot_Min, _pivot_Max);
}

void UIFeature_Minimap::OnAwake() {
  EventManager::GlobalTrigger.onCreateActor.Add(this, &UIFeature_Minimap::AddGameActor);
  EventManager::GlobalTrigger.onDestroyActor.Add(this, &UIFeature_Minimap::RemoveGameActor);
  EventManager::RuleTrigger.onSceneChanged.Add(this, &UIFeature_Minimap::OnSceneChanged);
  KeepPointers(ScenePrecache::ExpectedEnemies());
}

void UIFeature_Minimap::KeepPointers(int enemies) {
  // The squad, its striker and an escorted ally.
  constexpr int kOthers = 5;
  // Pointers made ahead, pooled and in use all count, so a repeated call adds only what is
  // lacking. For 12 enemies 17 are wanted; with 4 in use and 3 in the pool, 10 more are made. A
  // negative number counts as no enemies.
  const size_t wanted = static_cast<size_t>(std::max(enemies, 0) + kOthers);
  while (_keptPointers.size() + _minimapObjectPool.size() + _minimapObjects.size() < wanted) {
    const Ref<UIElement_MinimapPointer> pointer = CloneWithObject(_instance_MinimapObject, _pointersRoot->Object());
    // A failed clone adds nothing to the sum in the condition, so without this the loop would not
    // end.
    if (!pointer) break;
    // Woken once now: a pointer's first showing would otherwise set up its parts in the middle of a fight.
    SafeActive(pointer, true);
    SafeActive(pointer, false);
    _keptPointers.push_back(pointer);
  }
  // Takes the room for the entries now as well, so that adding up to this many later does not
  // reallocate the list.
  _minimapObjects.reserve(wanted);
}

void UIFeature_Minimap::SetMinimapImage(Ptr<Sprite> pSprite) {
  if (Instanced()) Instanced()->ChangeMinimapSprite(std::move(pSprite));
}

void UIFeature_Minimap::ChangeMinimapSprite(Ptr<Sprite> pSprite) {
  _minimapImage->SetSprite(pSprite ? pSprite : _minimapSprite);
}

void UIFeature_Minimap::Release() {
  _minimapSprite = nullptr;
  _minimapImage->SetSprite(nullptr);
}

void UIFeature_Minimap::OnSceneChanged() {
  Release();
  const Ptr<GameLevel> level = LoadedLevel();
  if (!level) return;
  // The level's picture must be stored first, because the call with null below falls back on it.
  _minimapSprite = Qv::ResourceUtils::Load<Sprite>("Texture/Minimap/" + level->SceneName());
  ChangeMinimapSprite(nullptr);

  // Scenery without these bounds leaves the corners as they were.
  const Ref<GameLevelContainer> scenery = GameLevelContainer::Instanced();
  if (const Ref<MinimapCameraHelper> bounds = scenery ? scenery->MinimapCamera() : nullptr) {
    _pivot_Min = bounds->Boundary_Min()->Position();
    _pivot_Max = bounds->Boundary_Max()->Position();
  }
}

Vector2 UIFeature_Minimap::GetMinimapPosition(Vector3 vWorldPos) const {
  return MapPosition(vWorldPos, _minimapImage->Transform()->Size());
}

// Takes the share of the mapped area that lies before the point, along world x and z, and applies
// it to the picture; height plays no part. With corners at -50 and 50 on both axes and a picture
// of 200 by 100, a point at x 0, z 25 lands on (100, 75) before the offset. The corners must
// differ in x and in z, as both spans are divisors. Points outside the area are not clamped.
Vector2 UIFeature_Minimap::MapPosition(Vector3 vWorldPos, Vector2 size) const {
  const Vector3 span = _pivot_Max - _pivot_Min;
  const Vector3 inside = vWorldPos - _pivot_Min;
  return Vector2{size.x * inside.x / span.x, size.y * inside.z / span.z} + _minimapObjOffset;
}

// Prefers a pointer that an earlier actor gave back, then one made ahead, and clones a new one
// only when both lists are empty.
void UIFeature_Minimap::AddGameActor(Ref<GameActor> pActor) {
  if (_minimapObjectPool.empty()) {
    // A pointer that has never shown comes last among them, as a new one would, and so is drawn over the others.
    if (_keptPointers.empty()) {
      _minimapObjectPool.push_back(CloneWithObject(_instance_MinimapObject, _pointersRoot->Object()));
    } else {
      _minimapObjectPool.push_back(_keptPointers.back());
      _keptPointers.pop_back();
      _minimapObjectPool.back()->Object()->SetAsLastSibling();
    }
  }
  const Ref<UIElement_MinimapPointer> pointer = _minimapObjectPool.back();
  _minimapObjectPool.pop_back();
  pointer->SetActor(pActor);

  // Both ends of the colour tween are set for every actor, since a reused pointer still carries
  // those of its former one.
  const auto pulse = [&](Color from, Color to) {
    pointer->TweenColor()->SetStartColor(from);
    pointer->TweenColor()->SetEndColor(to);
  };
  switch (pActor->GetCreatedActorType()) {
    case eActorType::PC: pulse(_objectColor_Player_Color_1, _objectColor_Player_Color_2); break;
    case eActorType::ENPC: pulse(_objectColor_ENPC_Color_1, _objectColor_ENPC_Color_2); break;
    default: pulse(_objectColor_None_Color_1, _objectColor_None_Color_2);
  }
  // Placed at once instead of in the next frame. The new entry has no stored state yet, so this
  // first call sets the pointer's visibility whatever it was before.
  Place(_minimapObjects.emplace_back(MinimapObject{pActor, pointer, pointer->Object(),
                                                   pointer->GetComponent<RectTransform>(), pointer->InSquad()}),
        _minimapImage->Transform()->Size());
}

void UIFeature_Minimap::RemoveGameActor(Ref<GameActor> pActor) {
  const auto entry =
      std::ranges::find_if(_minimapObjects, [&](const MinimapObject& each) { return each.gameActor == pActor; });
  if (entry == _minimapObjects.end()) return;
  // Has to be hidden here: once its entry is erased, Place no longer reaches it.
  SafeActive(entry->minimapObject, false);
  _minimapObjectPool.push_back(entry->minimapObject);
  _minimapObjects.erase(entry);
}

void UIFeature_Minimap::OnFrame() {
  const Vector2 mapSize = _minimapImage->Transform()->Size();
  for (MinimapObject& entry : _minimapObjects) Place(entry, mapSize);
  PlaceGoalMarkers();
  const Ptr<GameLevel> level = LoadedLevel();
  _root->Object()->SetLocalEulerAngles({0, 0, level ? level->SceneRotate() : 0});
}

void UIFeature_Minimap::Place(MinimapObject& entry, Vector2 mapSize) const {
  const Ref<GameActor>& actor = entry.gameActor;
  // A dead or inactive actor keeps its entry until it is destroyed, so its pointer comes back if
  // the actor does.
  const bool onField = actor && !actor->IsDead() && actor->Object()->IsActiveInHierarchy();
  if (std::exchange(entry.shown, onField) != onField) SafeActive(entry.pointerObject, onField);
  if (!onField) return;
  // Only a squad member's pointer turns, so another that stays on its place has nothing to change.
  const Vector2 at = MapPosition(actor->Position(), mapSize);
  // A fresh entry has no stored place, so the first pass always goes on and also clears a turn
  // left by the pointer's former actor. A picture that changes its size gives another place and so
  // moves even the pointers of actors that stand still.
  if (!entry.inSquad && std::exchange(entry.placedAt, at) == at) return;
  entry.pointerRect->SetAnchoredPosition(at);
  // Most pointers never turn, and they are spared the conversion from angles.
  if (entry.inSquad && entry.minimapObject->RotationByDirection()) {
    entry.pointerObject->SetLocalEulerAngles({0, 0, actor->Object()->EulerAngles().z});
  } else {
    entry.pointerObject->SetLocalRotation(Quaternion::Identity());
  }
}

// Read anew in every frame, so a marker follows a change of goal without any event and hides when
// its region is null.
void UIFeature_Minimap::PlaceGoalMarkers() const {
  const auto mark = [this](Ref<RectTransform> marker, const Ptr<LevelRegion>& region) {
    SafeActive(marker, static_cast<bool>(region));
    if (region) marker->SetAnchoredPosition(GetMinimapPosition(region->GetPosition()));
  };
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  const Ptr<LevelRegion> guide = world ? world->Indicator_Target_Arrow() : nullptr;
  mark(_indicator_Region, world ? world->Indicator_Target_Region() : nullptr);
  mark(_indicator_Arrow, guide);
  // The sign is reversed: a region with a rotation of 30 turns the arrow to -30 about z.
  if (guide) _indicator_Arrow->Object()->SetLocalEulerAngles({0, 0, -guide->GetRotation()});
}
